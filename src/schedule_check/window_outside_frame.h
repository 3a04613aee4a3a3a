#pragma once

#include "schedule_check/checked_windows.h"
#include "schedule_check/schedule_findings.h"

namespace cfgxlate {

// window-outside-frame: windows that start at or after the major frame's
// end, or end after it.
void CheckWindowOutsideFrame(const CheckedSchedule& part, ScheduleFindings& findings);

}  // namespace cfgxlate
