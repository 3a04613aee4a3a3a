#include "memory_check/physical_overlap.h"

#include "memory_check/memory_phrases.h"
#include "memory_check/overlap_sweep.h"

namespace cfgxlate {

void CheckPhysicalOverlap(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found) {
  for (const PlacementPair& pair : OverlappingPairs(placements, true)) {
    const Placement& later = placements[pair.later];
    const Placement& earlier = placements[pair.earlier];
    AddMemoryFinding(found, later, PairText(ctx, later, "overlaps", earlier), &earlier);
  }
}

}  // namespace cfgxlate
