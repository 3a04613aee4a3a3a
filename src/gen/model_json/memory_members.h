// The model's "memory": the memory placements, physical ones and those in
// each partition's address space, each list sorted by address.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/model_json/model_writer.h"

namespace cfgxlate {

// A byte range [first, first + length) that a configuration places: in
// physical memory, or in the address space of its partition.
struct MemoryPlacement {
  uint64_t first = 0;
  uint64_t length = 0;
  const char* kind = "";  // region, requirement, block, pool or stack
  const PartitionRecord* partition = nullptr;
  bool physical = true;
  std::string name;  // of the region, block, process or task; the partition's for its pool
  SourceLine where;  // the tag it was read at
};

void WriteMemory(ModelWriter& w, const std::vector<MemoryPlacement>& placements);

}  // namespace cfgxlate
