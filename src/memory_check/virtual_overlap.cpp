/*
 * Runs the shared overlap sweep over virtual placements, pairing only within one partition's
 * address space.
 */
#include "memory_check/virtual_overlap.h"

#include "memory_check/overlap_sweep.h"

namespace cfgxlate {

void CheckVirtualOverlap(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found) {
  AddOverlapFindings(ctx, placements, false, found);
}

}  // namespace cfgxlate
