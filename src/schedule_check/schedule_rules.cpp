/*
 * Defines the schedule rule table. Each row pairs an identifier, a one-line description and help
 * text with the scope the rule runs on and its check function. The table is a constexpr array, and
 * the static_assert refuses it at compile time when identifiers repeat or a description spans
 * lines. ScheduleRules and kScheduleRuleCount expose the rows in table order, which is the order
 * one tag's findings follow.
 */
#include "schedule_check/schedule_rules.h"

#include "schedule_check/core_in_two_sub_schedules.h"
#include "schedule_check/frame_not_multiple.h"
#include "schedule_check/never_scheduled.h"
#include "schedule_check/period_start.h"
#include "schedule_check/period_supply.h"
#include "schedule_check/window_outside_frame.h"
#include "schedule_check/window_overlap.h"

namespace cfgxlate {

namespace {

// Row order is rule order: moving a row changes the order of one tag's findings and of the
// picture's rule lists. The wrapper around each function names its scope: each schedule, each
// module schedule, each partition's periods, or the run once.
constexpr auto kRules = NumberRules<ScheduleRuleInfo>({
    {"window-outside-frame", "A time window starts at or after the end of its major frame, or ends after it.",
     "Shorten or move the window so that it lies inside the major frame of its schedule or sub-schedule, or "
     "lengthen the major frame.",
     OnEachSchedule{CheckWindowOutsideFrame}},
    {"window-overlap", "Two time windows of one schedule share a core and at least one nanosecond.",
     "Move one of the two windows, or schedule them on different cores; NULLPartition and kernel windows count "
     "like any other.",
     OnEachSchedule{CheckWindowOverlap}},
    {"core-in-two-sub-schedules", "Two sub-schedules of one module schedule place windows on the same core.",
     "Give each core to one sub-schedule only: change the Core of the Partition_Schedule elements of one of them.",
     OnEachModuleSchedule{CheckCoreInTwoSubSchedules}},
    {"frame-not-multiple", "A major frame is not a whole multiple of the period of a partition scheduled in it.",
     "Choose a partition period that divides the major frame, or a major frame that is a multiple of every "
     "period scheduled in it.",
     OnEachSchedule{CheckFrameNotMultiple}},
    {"period-supply", "In some period a partition gets less time than its duration.",
     "Add or lengthen windows of the partition (or of a partition it shares) in the period named, or lower its "
     "duration.",
     OnEachPartitionPeriods{CheckPeriodSupply}},
    {"period-start",
     "A window marked PartitionPeriodStart is off the partition's period grid, or is the second in one period.",
     "Mark only the first window of each period, at the period's start: the start of the first marked window "
     "plus a whole number of periods.",
     OnEachPartitionPeriods{CheckPeriodStart}},
    {"never-scheduled", "A partition has no time window, of its own or shared, in any module schedule.",
     "Give the partition a Partition_Schedule with a window or a Shared_Schedule in a module schedule, or remove "
     "the partition.",
     OnTheRun{CheckNeverScheduled}},
});
static_assert(WellFormedRules(kRules), "rule identifiers must differ and descriptions be one line");

}  // namespace

const ScheduleRuleInfo* ScheduleRules() { return kRules.data(); }

// Declared extern so that the count, taken from the constexpr table, has external linkage and
// links for callers that see only the header's declaration.
extern const size_t kScheduleRuleCount = kRules.size();

}  // namespace cfgxlate
