// The model's "memory": the memory placements as the memory check gathers
// them, physical ones and those in each partition's address space, each list
// sorted by address.
#pragma once

#include <vector>

#include "gen/model_json/model_writer.h"
#include "memory_check/placements.h"

namespace cfgxlate {

void WriteMemory(ModelWriter& w, const std::vector<Placement>& placements);

}  // namespace cfgxlate
