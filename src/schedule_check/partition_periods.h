// A partition's periods in one module schedule, as period-supply and
// period-start see them: its period P and duration D hold for the whole
// module schedule, its windows are taken together over every sub-schedule
// it appears in, and the periods start at `grid_start` + kP, modulo the
// frame.
#pragma once

#include <cstdint>
#include <vector>

#include "schedule_check/schedule_scopes.h"

namespace cfgxlate {

struct PartitionPeriods {
  const PartitionRecord* partition = nullptr;
  const SourceSpot* first_spot = nullptr;  // its first Partition_Schedule here
  uint64_t frame = 0;
  uint64_t period = 0;
  int64_t duration = -1;                     // -1: not a time
  uint64_t grid_start = 0;                   // within the frame
  std::vector<const CheckedWindow*> own;     // reading order
  std::vector<const CheckedWindow*> shared;  // of the partitions it shares
};

// The partitions, in definition order, whose sub-schedules in `module` share
// one readable frame that is a whole multiple of their readable period;
// the others have no periods to check.
std::vector<PartitionPeriods> GatherPartitionPeriods(const TranslationContext& ctx,
                                                     const CheckedModuleSchedule& module);

}  // namespace cfgxlate
