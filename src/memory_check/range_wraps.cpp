/*
 * Reports each placement, physical or virtual, whose range would run past the top of the 64-bit
 * address space, giving its start and length in hexadecimal.
 */
#include "memory_check/range_wraps.h"

#include "memory_check/memory_phrases.h"
#include "util/text.h"

namespace cfgxlate {

void CheckRangeWraps(const TranslationContext&, const std::vector<Placement>& placements, MemorySink& found) {
  for (const Placement& p : placements) {
    // The sweeps and the page check drop these, so only this check reports them.
    if (!p.Wraps()) continue;
    AddMemoryFinding(found, p,
                     PlacementName(p) +
                         Format(" at %s0x%llx with length 0x%llx", p.physical ? "" : "virtual ",
                                static_cast<unsigned long long>(p.first), static_cast<unsigned long long>(p.length)) +
                         " runs past the top of the 64-bit address space");
  }
}

}  // namespace cfgxlate
