/*
 * Builds the list of memory placements from the partition model: for each partition its memory
 * pool, each sized region's physical and virtual ranges, and each process and task stack with a
 * physical address. Items without a kept source spot, or whose computed length is 0, give no
 * placement. The list is put in tag reading order and numbered there, and SortedByFirst later
 * orders those positions by address for the overlap sweeps.
 */
#include "memory_check/placements.h"

#include <algorithm>
#include <cstring>

#include "allocation/pool_size.h"

namespace cfgxlate {

namespace {

// The block flag wins over the tag text; otherwise the tag's opening name, in either spelling and
// with its trailing blank so longer names do not match, tells a requirement from a plain region.
PlacementKind RegionKind(const MemoryRegionRecord& region, const SourceSpot& spot) {
  if ((region.Flags & kRegionIsMemoryBlock) != 0) return PlacementKind::Block;
  const char* tag = spot.TagLine.c_str();
  const bool requirement =
      std::strncmp(tag, "<Memory_Requirements ", 21) == 0 || std::strncmp(tag, "<MemoryRequirements ", 20) == 0;
  return requirement ? PlacementKind::Requirement : PlacementKind::Region;
}

// A zero address means none. A region with both addresses gives two placements that differ only in
// first and physical, the physical one pushed first.
void AddRegion(std::vector<Placement>& out, const PartitionRecord& p, const MemoryRegionRecord& region,
               const SourceSpot& spot) {
  Placement placement;
  placement.length = region.Size;
  placement.kind = RegionKind(region, spot);
  placement.partition = &p;
  placement.name = region.Name;
  placement.alignment = region.AlignmentValue;
  placement.region = &region;
  placement.spot = &spot;
  if (region.PhysicalAddress != 0) {
    placement.first = region.PhysicalAddress;
    out.push_back(placement);
  }
  if (region.VirtualAddress != 0) {
    placement.first = region.VirtualAddress;
    placement.physical = false;
    out.push_back(placement);
  }
}

template <typename Thread>
void AddStack(std::vector<Placement>& out, const TranslationContext& ctx, const PartitionRecord& p,
              const Thread& thread, const std::unordered_map<const Thread*, SourceSpot>& spots, bool task) {
  const auto spot = spots.find(&thread);
  // Rounded before the spot check; a rounded length of 0 gives no placement, the same as a stack
  // whose tag spot was not kept.
  const uint32_t length = StackRound(ctx.settings, static_cast<uint32_t>(thread.StackSize));
  if (spot == spots.end() || length == 0) return;
  Placement placement;
  placement.first = thread.StackPhysicalAddress;
  placement.length = length;
  placement.kind = PlacementKind::Stack;
  placement.partition = &p;
  placement.name = thread.Name;
  placement.task = task;
  placement.spot = &spot->second;
  out.push_back(placement);
}

void AddPartition(std::vector<Placement>& out, const TranslationContext& ctx, const PartitionRecord& p) {
  const PlacementSpots& spots = ctx.model.partitions.Spots;
  // The kernel partition never gets a pool placement; others need a non-zero pool address and
  // length.
  if (p.KernelPartition == 0 && p.MemoryPoolPhysicalAddress != 0) {
    const uint32_t length = MemoryPoolLength(ctx.settings, p);
    if (length != 0) {
      Placement pool;
      pool.first = static_cast<uint64_t>(p.MemoryPoolPhysicalAddress);
      pool.length = length;
      pool.kind = PlacementKind::Pool;
      pool.partition = &p;
      pool.spot = &p.Spot;
      out.push_back(pool);
    }
  }
  for (const MemoryRegionRecord& region : p.MemoryRegions) {
    // Skipping size 0 keeps a placement's length from ever being 0, so Last and Wraps need no
    // empty case.
    if (region.Size == 0) continue;
    const auto spot = spots.Regions.find(&region);
    if (spot != spots.Regions.end()) AddRegion(out, p, region, spot->second);
  }
  for (const ProcessRecord& process : p.Processes) {
    if (process.StackPhysicalAddress != 0) AddStack(out, ctx, p, process, spots.Processes, false);
  }
  for (const TaskRecord& task : p.Tasks) {
    if (task.StackPhysicalAddress != 0) AddStack(out, ctx, p, task, spots.Tasks, true);
  }
}

}  // namespace

std::vector<Placement> GatherPlacements(const TranslationContext& ctx) {
  std::vector<Placement> out;
  for (const PartitionRecord& p : ctx.model.partitions.Partitions) AddPartition(out, ctx, p);
  // Mostly in reading order already: blocks and included files differ.
  const auto before = [](const Placement& a, const Placement& b) { return a.spot->Order < b.spot->Order; };
  // The stable sort keeps placements with equal spot order, such as a region's physical and
  // virtual pair, in push order.
  if (!std::is_sorted(out.begin(), out.end(), before)) std::stable_sort(out.begin(), out.end(), before);
  // Numbered only after sorting, so index is the reading-order position that sweeps and findings
  // use to tell placements apart.
  for (size_t i = 0; i < out.size(); ++i) out[i].index = i;
  return out;
}

const char* KindName(PlacementKind kind) {
  // Indexed by the enum value, so this order must follow PlacementKind.
  static const char* const kNames[] = {"region", "requirement", "block", "pool", "stack"};
  return kNames[static_cast<size_t>(kind)];
}

std::vector<size_t> SortedByFirst(const std::vector<Placement>& placements, bool physical) {
  std::vector<size_t> sorted;
  for (const Placement& p : placements) {
    if (p.physical == physical && !p.Wraps()) sorted.push_back(p.index);
  }
  std::sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
    const Placement& x = placements[a];
    const Placement& y = placements[b];
    // Virtual placements of different partitions order by partition first, so each address space
    // is one run; physical ones of all partitions mix by address.
    if (x.partition != y.partition && !physical) return x.partition->Spot.Order < y.partition->Spot.Order;
    if (x.first != y.first) return x.first < y.first;
    // Same start, shorter first: lengths 0x100 and 0x200 at 0x1000 sort 0x100 first; full ties
    // fall to reading order.
    if (x.length != y.length) return x.length < y.length;
    return a < b;
  });
  return sorted;
}

}  // namespace cfgxlate
