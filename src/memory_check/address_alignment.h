#pragma once

#include <vector>

#include "memory_check/memory_findings.h"

namespace cfgxlate {

// address-alignment: each address off the page size, or off a region's AlignmentValue.
void CheckAddressAlignment(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found);

}  // namespace cfgxlate
