#pragma once

#include <vector>

#include "memory_check/memory_findings.h"

namespace cfgxlate {

// physical-overlap: pairs of physical placements that share at least one byte, each pair once, reported at the
// placement read later.
void CheckPhysicalOverlap(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found);

}  // namespace cfgxlate
