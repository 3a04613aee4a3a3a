#pragma once

#include "schedule_check/partition_periods.h"
#include "schedule_check/schedule_findings.h"

namespace cfgxlate {

// period-start: windows marked PartitionPeriodStart off the period grid,
// or a second one in one period.
void CheckPeriodStart(const TranslationContext& ctx, const PartitionPeriods& periods, ScheduleSink& found);

}  // namespace cfgxlate
