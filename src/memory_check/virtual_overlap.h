#pragma once

#include <vector>

#include "memory_check/memory_findings.h"

namespace cfgxlate {

// virtual-overlap: pairs of placements in the address space of one partition that share at least one byte, each pair
// once, reported at the placement read later.
void CheckVirtualOverlap(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found);

}  // namespace cfgxlate
