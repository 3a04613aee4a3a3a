#include "driver/sarif_file.h"

#include "core/diagnostics.h"
#include "driver/options.h"
#include "gen/output_file.h"
#include "sarif/sarif_log.h"

namespace cfgxlate {

int WriteSarifFile(TranslationContext& ctx, int argc, const char* const* argv, int status) {
  SarifInvocation invocation;
  invocation.ToolVersion = ToolVersion();
  for (int i = 1; i < argc; ++i) invocation.Arguments.push_back(argv[i]);
  invocation.WorkingDirectory = ctx.fs.CurrentDirectory();
  invocation.ExitCode = status;
  try {
    // Under the name as given: -outputdir is for the translation's files.
    OutputStream out(ctx, ctx.settings.SarifFileName);
    SarifLogPieces pieces(ctx.report.Log, invocation);
    std::string piece;
    while (pieces.Next(piece)) {
      out.text += piece;
      out.Flush();
    }
    out.Close();
    return status;
  } catch (const FatalExit& fatal) {
    // "Unable to open file:" with the name; it cannot be in the log.
    EmitFatalExit(ctx.report, fatal);
    return 1;
  }
}

}  // namespace cfgxlate
