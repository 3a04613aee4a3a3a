#pragma once

#include "core/context.h"
#include "schedule_check/schedule_findings.h"

namespace cfgxlate {

// never-scheduled: partitions other than the kernel partition with no
// window, of their own or shared, in any module schedule; definition order.
void CheckNeverScheduled(const TranslationContext& ctx, ScheduleFindings& findings);

}  // namespace cfgxlate
