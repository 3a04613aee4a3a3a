#pragma once

#include "schedule_check/schedule_findings.h"
#include "schedule_check/schedule_scopes.h"

namespace cfgxlate {

// window-outside-frame: windows that start at or after the major frame's
// end, or end after it.
void CheckWindowOutsideFrame(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleSink& found);

}  // namespace cfgxlate
