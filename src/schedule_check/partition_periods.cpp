#include "schedule_check/partition_periods.h"

#include <unordered_map>
#include <utility>

#include "schedules/schedule_view.h"

namespace cfgxlate {

namespace {

using PlacedWindow = std::pair<size_t, const CheckedWindow*>;   // part, window
using PlacedShare = std::pair<size_t, const PartitionRecord*>;  // part, shared partition

// Fills the period, duration, frame and first spot; false when the
// partition has no periods to check here.
bool ReadPeriod(const CheckedModuleSchedule& module, const PartitionRecord& partition, PartitionPeriods& periods) {
  const PartitionScheduleEntry* first = nullptr;
  bool frame_seen = false;
  for (const CheckedSchedule& part : module.parts) {
    const PartitionScheduleEntry* entry = EntryOf(*part.record, partition);
    if (entry == nullptr || !entry->FirstSpot.Given()) continue;
    // A frame of 0 has no periods (its windows are all outside it).
    if (!part.frame_known || part.frame == 0) return false;
    if (frame_seen && periods.frame != static_cast<uint64_t>(part.frame)) return false;
    periods.frame = static_cast<uint64_t>(part.frame);
    frame_seen = true;
    if (first == nullptr || entry->FirstSpot.Order < first->FirstSpot.Order) first = entry;
  }
  if (first == nullptr || first->ExactPeriodNs <= 0) return false;
  periods.partition = &partition;
  periods.first_spot = &first->FirstSpot;
  periods.period = static_cast<uint64_t>(first->ExactPeriodNs);
  periods.duration = first->ExactDurationNs;
  return periods.frame % periods.period == 0;
}

}  // namespace

std::vector<PartitionPeriods> GatherPartitionPeriods(const TranslationContext& ctx,
                                                     const CheckedModuleSchedule& module) {
  std::unordered_map<const PartitionRecord*, std::vector<PlacedWindow>> windows_of;
  std::unordered_map<const PartitionRecord*, std::vector<PlacedShare>> shares_of;
  for (size_t i = 0; i < module.parts.size(); ++i) {
    for (const CheckedWindow& w : module.parts[i].windows) windows_of[w.partition].push_back({i, &w});
    for (const auto& [sharer, shared] : module.parts[i].links) shares_of[sharer].push_back({i, shared});
  }

  std::vector<PartitionPeriods> all;
  for (const PartitionRecord& partition : ctx.model.partitions.Partitions) {
    PartitionPeriods periods;
    if (!ReadPeriod(module, partition, periods)) continue;
    for (const PlacedWindow& placed : windows_of[&partition]) periods.own.push_back(placed.second);
    for (const PlacedShare& share : shares_of[&partition]) {
      for (const PlacedWindow& placed : windows_of[share.second]) {
        if (placed.first == share.first) periods.shared.push_back(placed.second);
      }
    }
    // The first window marked as a period start sets the grid; one whose
    // start is not a time leaves it unknown.
    bool grid_known = true;
    for (const CheckedWindow* w : periods.own) {
      if (w->window->PartitionPeriodStart == 0) continue;
      grid_known = w->timed;
      if (w->timed) periods.grid_start = static_cast<uint64_t>(w->start) % periods.frame;
      break;
    }
    if (grid_known) all.push_back(std::move(periods));
  }
  return all;
}

}  // namespace cfgxlate
