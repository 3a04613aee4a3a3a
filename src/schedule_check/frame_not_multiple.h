#pragma once

#include "schedule_check/schedule_findings.h"
#include "schedule_check/schedule_scopes.h"

namespace cfgxlate {

// frame-not-multiple: a schedule's major frame that is not a whole multiple
// of the period of a partition scheduled in it.
void CheckFrameNotMultiple(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleSink& found);

}  // namespace cfgxlate
