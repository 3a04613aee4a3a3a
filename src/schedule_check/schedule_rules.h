// The rules of the schedule check: one table with one row per rule (its
// identifier, one-line description, help text, scope and function), read by
// the check, the picture's marks, the run's log and the test that holds the
// README and the manual page to it. A rule's code is in the file named
// after its identifier (window-overlap: window_overlap.cpp).
#pragma once

#include <cstddef>
#include <variant>

#include "checks/check_rules.h"
#include "schedule_check/partition_periods.h"
#include "schedule_check/schedule_findings.h"
#include "schedule_check/schedule_scopes.h"

namespace cfgxlate {

// The scopes a schedule rule runs on: each schedule with one major frame (a
// sub-schedule, or a module schedule without multiple-core support), each
// module schedule, each partition's periods in a module schedule, and the
// run as a whole, through its window index.
using OnEachSchedule = RuleOn<CheckedSchedule, ScheduleFinding>;
using OnEachModuleSchedule = RuleOn<CheckedModuleSchedule, ScheduleFinding>;
using OnEachPartitionPeriods = RuleOn<PartitionPeriods, ScheduleFinding>;
using OnTheRun = RuleOn<ScheduleIndex, ScheduleFinding>;
using ScheduleRuleRun = std::variant<OnEachSchedule, OnEachModuleSchedule, OnEachPartitionPeriods, OnTheRun>;

using ScheduleRuleInfo = CheckRule<ScheduleRuleRun>;

// The table in rule order, which is the order of one tag's findings and of
// rule lists in the picture; kScheduleRuleCount rows.
const ScheduleRuleInfo* ScheduleRules();
extern const size_t kScheduleRuleCount;

}  // namespace cfgxlate
