#include "driver/sarif_file.h"

#include "core/diagnostics.h"
#include "driver/options.h"
#include "sarif/sarif_log.h"

namespace cfgxlate {

int WriteSarifFile(TranslationContext& ctx, int argc, const char* const* argv, int status) {
  SarifInvocation invocation;
  invocation.ToolVersion = ToolVersion();
  for (int i = 1; i < argc; ++i) invocation.Arguments.push_back(argv[i]);
  invocation.WorkingDirectory = ctx.fs.CurrentDirectory();
  invocation.ExitCode = status;
  const std::string& name = ctx.settings.SarifFileName;
  if (ctx.fs.WriteFile(name, SarifLogText(ctx.report.Log, invocation))) return status;
  try {
    FatalError(ctx, "Unable to open file:", name.c_str());
  } catch (const FatalExit& fatal) {
    EmitFatalExit(ctx.report, fatal);
  }
  return 1;
}

}  // namespace cfgxlate
