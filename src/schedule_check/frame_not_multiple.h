#pragma once

#include "schedule_check/checked_windows.h"
#include "schedule_check/schedule_findings.h"

namespace cfgxlate {

// frame-not-multiple: a schedule's major frame that is not a whole multiple
// of the period of a partition scheduled in it.
void CheckFrameNotMultiple(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleFindings& findings);

}  // namespace cfgxlate
