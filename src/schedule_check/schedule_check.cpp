/*
 * Runs every schedule rule over each scope and collects the findings in a fixed order. For each
 * module schedule, the findings of its parts, of the module itself and of each partition's periods
 * are pooled and sorted together, then appended. The findings on the whole run are sorted on their
 * own and come last.
 */
#include "schedule_check/schedule_check.h"

#include <iterator>

#include "checks/check_report.h"
#include "schedule_check/schedule_rules.h"

namespace cfgxlate {

namespace {

// Sorts only this group, so groups already appended keep their place ahead of it.
void Append(ScheduleFindings& all, ScheduleFindings& found) {
  SortFindings(found);
  all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

}  // namespace

ScheduleFindings FindScheduleFaults(const TranslationContext& ctx, const ScheduleIndex& index) {
  const ScheduleRuleInfo* rules = ScheduleRules();
  const size_t count = kScheduleRuleCount;
  ScheduleFindings all;
  for (const CheckedModuleSchedule& module : GatherScheduleWindows(ctx, index)) {
    ScheduleFindings found;
    for (const CheckedSchedule& part : module.parts) RunRules(ctx, rules, count, part, found);
    RunRules(ctx, rules, count, module, found);
    for (const PartitionPeriods& periods : GatherPartitionPeriods(ctx, module)) {
      RunRules(ctx, rules, count, periods, found);
    }
    Append(all, found);
  }
  ScheduleFindings found;
  RunRules(ctx, rules, count, index, found);
  Append(all, found);
  return all;
}

ScheduleFindings RunScheduleCheck(TranslationContext& ctx, const ScheduleIndex& index) {
  ScheduleFindings findings = FindScheduleFaults(ctx, index);
  ReportFindings(ctx, "Schedule", ScheduleRules(), findings, ctx.settings.CheckSchedule);
  return findings;
}

}  // namespace cfgxlate
