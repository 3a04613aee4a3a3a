/*
 * Runs the shared overlap sweep over physical placements and reports each overlapping pair found.
 */
#include "memory_check/physical_overlap.h"

#include "memory_check/overlap_sweep.h"

namespace cfgxlate {

void CheckPhysicalOverlap(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found) {
  AddOverlapFindings(ctx, placements, true, found);
}

}  // namespace cfgxlate
