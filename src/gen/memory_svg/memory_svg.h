// Writing the memory map of --memory-svg.
#pragma once

#include <vector>

#include "core/context.h"
#include "memory_check/memory_findings.h"

namespace cfgxlate {

// Writes the map of `placements` to the file named by --memory-svg, as
// given (not in the output directory); "Unable to open file:" with the name
// when it cannot be written. Bars named by `findings` are marked.
void WriteMemorySvg(TranslationContext& ctx, const std::vector<Placement>& placements, const MemoryFindings& findings);

}  // namespace cfgxlate
