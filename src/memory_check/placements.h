// The memory placements of a module: every byte range that a region,
// requirement or block, a partition's memory pool or a process or task
// stack takes in physical memory, and every range a region, requirement or
// block takes in the address space of its partition. Read by the memory
// check, the memory map and any other view of the module's memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "model/partitions.h"
#include "model/source_spot.h"

namespace cfgxlate {

enum class PlacementKind { Region, Requirement, Block, Pool, Stack };

struct Placement {
  uint64_t first = 0;
  uint64_t length = 0;  // never 0
  PlacementKind kind = PlacementKind::Region;
  bool physical = true;  // false: in the address space of `partition`
  const PartitionRecord* partition = nullptr;
  // The region's, process's or task's name (the record outlives the
  // placement); empty for a pool.
  std::string_view name;
  bool task = false;                           // a stack: of a task rather than a process
  uint64_t alignment = 0;                      // a region's non-zero AlignmentValue, or 0
  const MemoryRegionRecord* region = nullptr;  // null for a pool or a stack
  const SourceSpot* spot = nullptr;            // the tag it was read at
  size_t index = 0;                            // its position in reading order

  // Whether the last byte would lie past the top of the 64-bit address space.
  bool Wraps() const { return length - 1 > UINT64_MAX - first; }
  uint64_t Last() const { return first + (length - 1); }
};

// Every placement, in the reading order of their tags (a region's physical
// placement before its virtual one). A pool's length is the Length the
// integrate file writes for it, a stack's StackSize + 500 page-rounded:
// both 32-bit values, so a size whose rounding wraps past 2^32 has length 0
// there and gives no placement. Needs the spots the reader keeps when
// PlacementSpotsWanted; the model is not changed.
std::vector<Placement> GatherPlacements(const TranslationContext& ctx);

// "region", "requirement", "block", "pool" or "stack".
const char* KindName(PlacementKind kind);

// Positions of the physical (or the virtual) placements that do not wrap,
// by first address, then length, then reading order; virtual ones grouped
// by partition first, so that each address space is one run.
std::vector<size_t> SortedByFirst(const std::vector<Placement>& placements, bool physical);

}  // namespace cfgxlate
