#include "schedule_check/schedule_rules.h"

#include <array>

namespace cfgxlate {

namespace {

const ScheduleRuleInfo kRules[kScheduleRuleCount] = {
    {ScheduleRule::WindowOutsideFrame, "window-outside-frame",
     "A time window starts at or after the end of its major frame, or ends after it.",
     "Shorten or move the window so that it lies inside the major frame of its schedule or sub-schedule, or "
     "lengthen the major frame."},
    {ScheduleRule::WindowOverlap, "window-overlap",
     "Two time windows of one schedule share a core and at least one nanosecond.",
     "Move one of the two windows, or schedule them on different cores; NULLPartition and kernel windows count "
     "like any other."},
    {ScheduleRule::CoreInTwoSubSchedules, "core-in-two-sub-schedules",
     "Two sub-schedules of one module schedule place windows on the same core.",
     "Give each core to one sub-schedule only: change the Core of the Partition_Schedule elements of one of them."},
    {ScheduleRule::FrameNotMultiple, "frame-not-multiple",
     "A major frame is not a whole multiple of the period of a partition scheduled in it.",
     "Choose a partition period that divides the major frame, or a major frame that is a multiple of every "
     "period scheduled in it."},
    {ScheduleRule::PeriodSupply, "period-supply", "In some period a partition gets less time than its duration.",
     "Add or lengthen windows of the partition (or of a partition it shares) in the period named, or lower its "
     "duration."},
    {ScheduleRule::PeriodStart, "period-start",
     "A window marked PartitionPeriodStart is off the partition's period grid, or is the second in one period.",
     "Mark only the first window of each period, at the period's start: the start of the first marked window "
     "plus a whole number of periods."},
    {ScheduleRule::NeverScheduled, "never-scheduled",
     "A partition has no time window, of its own or shared, in any module schedule.",
     "Give the partition a Partition_Schedule with a window or a Shared_Schedule in a module schedule, or remove "
     "the partition."},
};

}  // namespace

const ScheduleRuleInfo* ScheduleRules() { return kRules; }

const ScheduleRuleInfo& RuleInfo(ScheduleRule rule) { return kRules[static_cast<size_t>(rule)]; }

const DiagnosticRule& LoggedRule(ScheduleRule rule) {
  static const std::array<DiagnosticRule, kScheduleRuleCount> kLogged = [] {
    std::array<DiagnosticRule, kScheduleRuleCount> logged{};
    for (size_t i = 0; i < kScheduleRuleCount; ++i) {
      logged[i] = {kRules[i].id, kRules[i].description, kRules[i].description, kRules[i].help};
    }
    return logged;
  }();
  return kLogged[static_cast<size_t>(rule)];
}

}  // namespace cfgxlate
