#pragma once

#include "schedule_check/partition_periods.h"
#include "schedule_check/schedule_findings.h"

namespace cfgxlate {

// period-supply: the first period in which the partition's windows (its
// own and those it shares) give it less than its duration.
void CheckPeriodSupply(const TranslationContext& ctx, const PartitionPeriods& periods, ScheduleSink& found);

}  // namespace cfgxlate
