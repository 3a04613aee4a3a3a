// The memory map (--memory-svg): a standalone SVG 1.1 document with a
// panel of physical memory, a lane per partition (the kernel partition
// first, then definition order), and a panel per partition with virtual
// placements (beyond 16 such partitions, one panel with a lane each). Each placement is a bar at its addresses in its
// partition's colour (the colour it has in the schedule picture); a region shared by several partitions is drawn in
// each lane and linked across them; bars a memory-check finding names have a red outline.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"
#include "memory_check/memory_findings.h"

namespace cfgxlate {

// The document; the same placements and findings give the same bytes.
std::string RenderMemorySvg(const TranslationContext& ctx, const std::vector<Placement>& placements,
                            const MemoryFindings& findings);

}  // namespace cfgxlate
