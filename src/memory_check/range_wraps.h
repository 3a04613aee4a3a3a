#pragma once

#include <vector>

#include "memory_check/memory_findings.h"

namespace cfgxlate {

// range-wraps: each placement whose last byte would lie past the top of the 64-bit address space.
void CheckRangeWraps(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found);

}  // namespace cfgxlate
