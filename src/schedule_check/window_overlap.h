#pragma once

#include "schedule_check/schedule_findings.h"
#include "schedule_check/schedule_scopes.h"

namespace cfgxlate {

// window-overlap: pairs of windows of one schedule that share a core and at
// least one nanosecond, each pair once, reported at the window read later.
void CheckWindowOverlap(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleSink& found);

}  // namespace cfgxlate
