#pragma once

#include "schedule_check/schedule_findings.h"
#include "schedule_check/schedule_scopes.h"

namespace cfgxlate {

// core-in-two-sub-schedules: with multiple-core support, two sub-schedules
// of one module schedule with windows on the same core, once per pair and
// core, reported at the later sub-schedule.
void CheckCoreInTwoSubSchedules(const TranslationContext& ctx, const CheckedModuleSchedule& module,
                                ScheduleSink& found);

}  // namespace cfgxlate
