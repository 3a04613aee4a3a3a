// The schedule check of --check-schedule: after reading and before any
// output, looks at the module's time partitioning as a whole and reports
// what the element-by-element checks cannot see.
#pragma once

#include "core/context.h"
#include "schedule_check/schedule_findings.h"
#include "schedules/window_index.h"

namespace cfgxlate {

// Finds, reports and returns the findings, in their fixed order: module
// schedule by module schedule in definition order, each by the reading
// order of the tags named, then the findings on the whole run. With
// --check-schedule=error every finding is an error (the caller ends the
// run when there is any: FindingsEndRun).
ScheduleFindings RunScheduleCheck(TranslationContext& ctx, const ScheduleIndex& index);

// The findings alone, unreported.
ScheduleFindings FindScheduleFaults(const TranslationContext& ctx, const ScheduleIndex& index);

}  // namespace cfgxlate
