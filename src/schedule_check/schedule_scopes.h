// What the schedule rules run on, gathered once per check from the run's
// window index: each (sub-)schedule with its windows' exact times and
// cores, each module schedule made of them, each partition's periods
// (partition_periods.h), and the run as a whole (the index itself).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/context.h"
#include "schedules/window_index.h"

namespace cfgxlate {

// A window with the cores the rules compare.
struct CheckedWindow : IndexedWindow {
  std::vector<int32_t> cores;  // ascending
};

// A schedule whose windows share one major frame: a sub-schedule with
// multiple-core support, otherwise a module schedule.
struct CheckedSchedule {
  const ModuleScheduleRecord* record = nullptr;
  bool frame_known = false;
  int64_t frame = 0;
  std::vector<CheckedWindow> windows;  // reading order
  // Shared_Schedule links read in it: the partition that runs in the
  // windows of the second.
  std::vector<std::pair<const PartitionRecord*, const PartitionRecord*>> links;
};

struct CheckedModuleSchedule {
  const ModuleScheduleRecord* schedule = nullptr;
  std::vector<CheckedSchedule> parts;  // its sub-schedules, or itself
};

// Every module schedule, in definition order.
std::vector<CheckedModuleSchedule> GatherScheduleWindows(const TranslationContext& ctx, const ScheduleIndex& index);

}  // namespace cfgxlate
