#include "checks/check_report.h"

#include <string>

#include "core/reporter.h"

namespace cfgxlate {

void ReportFinding(TranslationContext& ctx, const char* check, const DiagnosticRule& rule, const Finding& finding,
                   bool error) {
  const SourceSpot& spot = *finding.spot;
  const std::vector<std::string>& files = ctx.reader.OpenedFiles;
  const std::string& file = spot.FileIndex >= 0 && static_cast<size_t>(spot.FileIndex) < files.size()
                                ? files[static_cast<size_t>(spot.FileIndex)]
                                : ctx.settings.XmlFileName;
  ReportAtLine(ctx.report, error, file, spot.Line, std::string(check) + " check [" + rule.Id + "]: " + finding.text,
               spot.TagLine.c_str(), &rule);
}

}  // namespace cfgxlate
