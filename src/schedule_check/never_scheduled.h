#pragma once

#include "schedule_check/schedule_findings.h"
#include "schedules/window_index.h"

namespace cfgxlate {

// never-scheduled: partitions other than the kernel partition with no
// window, of their own or shared, in any module schedule; definition order.
// Runs once on the run's window index.
void CheckNeverScheduled(const TranslationContext& ctx, const ScheduleIndex& run, ScheduleSink& found);

}  // namespace cfgxlate
