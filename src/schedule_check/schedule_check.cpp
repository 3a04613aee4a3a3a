#include "schedule_check/schedule_check.h"

#include <algorithm>

#include "core/reporter.h"
#include "schedule_check/checked_windows.h"
#include "schedule_check/core_in_two_sub_schedules.h"
#include "schedule_check/frame_not_multiple.h"
#include "schedule_check/never_scheduled.h"
#include "schedule_check/partition_periods.h"
#include "schedule_check/period_start.h"
#include "schedule_check/period_supply.h"
#include "schedule_check/window_outside_frame.h"
#include "schedule_check/window_overlap.h"

namespace cfgxlate {

namespace {

// Findings about the tags of one module schedule, by the reading order of
// the tag named, then by rule; a rule's own order stays within one tag.
void SortByTag(ScheduleFindings& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const ScheduleFinding& a, const ScheduleFinding& b) {
    if (a.spot->Order != b.spot->Order) return a.spot->Order < b.spot->Order;
    return a.rule < b.rule;
  });
}

// The file a tag was read from, as the messages name it.
const std::string& FileOf(const TranslationContext& ctx, const SourceSpot& spot) {
  const std::vector<std::string>& files = ctx.reader.OpenedFiles;
  return spot.FileIndex >= 0 && static_cast<size_t>(spot.FileIndex) < files.size()
             ? files[static_cast<size_t>(spot.FileIndex)]
             : ctx.settings.XmlFileName;
}

void Report(TranslationContext& ctx, const ScheduleFinding& finding, bool error) {
  const SourceSpot& spot = *finding.spot;
  std::vector<RelatedPosition> related;
  if (finding.other != nullptr)
    related.push_back({FileOf(ctx, *finding.other), finding.other->Line, finding.other_text});
  const char* id = RuleInfo(finding.rule).id;
  ReportAtLine(ctx.report, error, FileOf(ctx, spot), spot.Line,
               std::string("Schedule check [") + id + "]: " + finding.text, spot.TagLine.c_str(),
               &LoggedRule(finding.rule), std::move(related));
}

}  // namespace

ScheduleFindings FindScheduleFaults(TranslationContext& ctx) {
  ScheduleFindings all;
  for (const CheckedModuleSchedule& module : GatherScheduleWindows(ctx)) {
    ScheduleFindings found;
    for (const CheckedSchedule& part : module.parts) {
      CheckWindowOutsideFrame(part, found);
      CheckWindowOverlap(ctx, part, found);
      CheckFrameNotMultiple(ctx, part, found);
    }
    CheckCoreInTwoSubSchedules(ctx, module, found);
    for (const PartitionPeriods& periods : GatherPartitionPeriods(ctx, module)) {
      CheckPeriodSupply(periods, found);
      CheckPeriodStart(ctx, periods, found);
    }
    SortByTag(found);
    all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  CheckNeverScheduled(ctx, all);
  return all;
}

ScheduleFindings RunScheduleCheck(TranslationContext& ctx) {
  ScheduleFindings findings = FindScheduleFaults(ctx);
  const bool error = ctx.settings.CheckSchedule == ScheduleCheckMode::Error;
  for (const ScheduleFinding& finding : findings) Report(ctx, finding, error);
  // Every finding is printed; the run then ends before any output.
  if (error && !findings.empty()) throw FatalExit{};
  return findings;
}

}  // namespace cfgxlate
