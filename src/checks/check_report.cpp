/*
 * Turns one finding into one report through ReportAtLine, at its tag's file and line, with the
 * other tag it names, if any, kept as a related place.
 */
#include "checks/check_report.h"

#include <string>

#include "core/reporter.h"

namespace cfgxlate {

namespace {

// The file a tag was read from, as the messages name it.
const std::string& FileOf(const TranslationContext& ctx, const SourceSpot& spot) {
  const std::vector<std::string>& files = ctx.reader.OpenedFiles;
  // A negative or out-of-range file index falls back to the input file named in the settings.
  return spot.FileIndex >= 0 && static_cast<size_t>(spot.FileIndex) < files.size()
             ? files[static_cast<size_t>(spot.FileIndex)]
             : ctx.settings.XmlFileName;
}

}  // namespace

void ReportFinding(TranslationContext& ctx, const char* check, const DiagnosticRule& rule, const Finding& finding,
                   bool error) {
  // The spot must not be null; FindingSink::Add always sets it from a reference.
  const SourceSpot& spot = *finding.spot;
  std::vector<RelatedPosition> related;
  if (finding.other != nullptr)
    related.push_back({FileOf(ctx, *finding.other), finding.other->Line, finding.other_text});
  ReportAtLine(ctx.report, error, FileOf(ctx, spot), spot.Line,
               std::string(check) + " check [" + rule.Id + "]: " + finding.text, spot.TagLine.c_str(), &rule,
               std::move(related));
}

}  // namespace cfgxlate
