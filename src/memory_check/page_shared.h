#pragma once

#include <vector>

#include "memory_check/memory_findings.h"

namespace cfgxlate {

// page-shared: pairs of physical placements of different partitions that share no byte but touch one page, each pair
// once, reported at the placement read later.
void CheckPageShared(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found);

}  // namespace cfgxlate
