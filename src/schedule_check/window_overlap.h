#pragma once

#include "schedule_check/checked_windows.h"
#include "schedule_check/schedule_findings.h"

namespace cfgxlate {

// window-overlap: pairs of windows of one schedule that share a core and at
// least one nanosecond, each pair once, reported at the window read later.
void CheckWindowOverlap(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleFindings& findings);

}  // namespace cfgxlate
