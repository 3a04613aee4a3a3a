// The windows of every schedule, indexed once per run after reading: by
// (sub-)schedule key and by partition, each time window with its exact
// times and the Core text its cores come from. The schedule check, the
// integrate file and the picture read this one index, so none of them scans
// all partitions or windows again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "schedules/schedule_view.h"

namespace cfgxlate {

using Ordinals = std::vector<size_t>;  // positions in the partition list
using WindowList = std::vector<const WindowRecord*>;
using WindowsByKey = std::unordered_map<ScheduleKey, WindowList>;

// One time window as every reader sees it.
struct IndexedWindow {
  const WindowRecord* window = nullptr;
  const PartitionRecord* partition = nullptr;  // may be the NULLPartition
  size_t ordinal = 0;                          // the partition's position; 0 for the NULLPartition
  const std::string* core_text = nullptr;      // see CoreTextOf
  bool timed = false;                          // both texts are decimal times
  int64_t start = 0;                           // exact nanoseconds
  int64_t duration = 0;

  // Both times are at most INT64_MAX, so the end fits.
  uint64_t End() const { return static_cast<uint64_t>(start) + static_cast<uint64_t>(duration); }
  // Its cores, ascending. Made when asked for: "all" on many cores is long.
  std::vector<int32_t> Cores(const ModuleSettings& settings) const;
};

// A Shared_Schedule link: `sharer` runs in the windows of `shared`, the
// first partition with the identifier the link names (null: none).
struct IndexedLink {
  size_t ordinal = 0;  // the sharer's position
  const PartitionRecord* sharer = nullptr;
  const PartitionRecord* shared = nullptr;
};

// What one module schedule (without multiple-core support) or one
// sub-schedule holds.
struct KeyedWindows {
  const ModuleScheduleRecord* record = nullptr;
  bool frame_known = false;  // the major frame is a decimal time
  int64_t frame = 0;         // exact nanoseconds
  // Time windows of partitions, partition by partition in definition order,
  // each partition's in list order.
  std::vector<IndexedWindow> windows;
  std::vector<IndexedWindow> idle;  // NULLPartition windows, in list order
  std::vector<IndexedLink> links;   // in the same order as `windows`
  // Partitions with any window or link here, in definition order.
  Ordinals present;
  // Partitions with a link here, by the identifier they link to.
  std::unordered_map<int32_t, Ordinals> sharers;
};

struct ScheduleIndex {
  std::vector<const PartitionRecord*> partitions;  // definition order
  // Parallel to partitions: each one's windows and links by key, list order.
  std::vector<WindowsByKey> windows;
  const PartitionRecord* kernel = nullptr;  // the first kernel partition
  size_t kernel_ordinal = 0;
  size_t non_kernel_count = 0;
  // Ordinal of the partition with each PartitionIndex (slot 0 unused).
  std::vector<size_t> by_partition_index;
  // Partitions whose very first window links to an identifier.
  std::unordered_map<int32_t, Ordinals> first_linked_to;
  std::unordered_map<ScheduleKey, KeyedWindows> keys;
};

// Built once, after reading, by the phase that runs the readers.
ScheduleIndex BuildScheduleIndex(TranslationContext& ctx);

// What a key holds; empty when nothing has that key.
const KeyedWindows& WindowsUnder(const ScheduleIndex& index, ScheduleKey key);

// P's windows and links under a key; empty when it has none there.
const WindowList& WindowsOf(const ScheduleIndex& index, size_t ordinal, ScheduleKey key);

// Partitions that link to P's identifier under a key.
const Ordinals& SharersOf(const ScheduleIndex& index, ScheduleKey key, const PartitionRecord& p);

}  // namespace cfgxlate
