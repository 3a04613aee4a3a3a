// The windows of every schedule, gathered once for all rules: exact times,
// the cores each window occupies, and the Shared_Schedule links.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"

namespace cfgxlate {

struct CheckedWindow {
  const WindowRecord* window = nullptr;
  const PartitionRecord* partition = nullptr;  // may be the NULLPartition
  bool timed = false;                          // both texts read as times
  int64_t start = 0;
  int64_t duration = 0;
  std::vector<int32_t> cores;  // ascending

  // Both times are at most INT64_MAX, so the end fits.
  uint64_t End() const { return static_cast<uint64_t>(start) + static_cast<uint64_t>(duration); }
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
std::vector<CheckedModuleSchedule> GatherScheduleWindows(TranslationContext& ctx);

// The entry of `partition` in `record` (the kernel entry for the kernel
// partition), or null.
const PartitionScheduleEntry* EntryOf(const ModuleScheduleRecord& record, const PartitionRecord& partition);

// The name messages give a partition: the user's name, or NULLPartition.
std::string PartitionNameOf(const PartitionRecord& partition);

// "line 12", or "line 12 of parts.xml" when the spot is in another file than
// the spot reported at.
std::string LineReference(const TranslationContext& ctx, const SourceSpot& spot, const SourceSpot& reported_at);

}  // namespace cfgxlate
