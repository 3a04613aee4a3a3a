// The rules of the schedule check: one table of identifiers, one-line
// descriptions and help texts, read by the check, the schedule picture and
// machine-readable logs. Each rule's code is in the file named after its
// identifier (window-overlap: window_overlap.cpp).
#pragma once

#include <cstddef>

#include "core/diagnostic_log.h"

namespace cfgxlate {

// In table order, which is also the order of rule lists in the picture.
enum class ScheduleRule {
  WindowOutsideFrame,
  WindowOverlap,
  CoreInTwoSubSchedules,
  FrameNotMultiple,
  PeriodSupply,
  PeriodStart,
  NeverScheduled,
};

struct ScheduleRuleInfo {
  ScheduleRule rule;
  const char* id;
  const char* description;  // one line
  const char* help;         // what to change
};

constexpr size_t kScheduleRuleCount = 7;

// The table, in rule order.
const ScheduleRuleInfo* ScheduleRules();
const ScheduleRuleInfo& RuleInfo(ScheduleRule rule);
// The same texts as the log of a run names its rules.
const DiagnosticRule& LoggedRule(ScheduleRule rule);

}  // namespace cfgxlate
