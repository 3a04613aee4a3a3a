/*
 * Reports each placement whose first address is not a multiple of the page size, or not a multiple
 * of its own AlignmentValue when it has one. When both checks fail, one message names both.
 */
#include "memory_check/address_alignment.h"

#include "memory_check/memory_phrases.h"
#include "util/text.h"

namespace cfgxlate {

void CheckAddressAlignment(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found) {
  const uint64_t page = static_cast<uint64_t>(ctx.settings.PageSize);
  for (const Placement& p : placements) {
    // Placements whose range wraps are left out of this rule.
    if (p.Wraps()) continue;
    const bool off_page = p.first % page != 0;
    // An AlignmentValue of 0 means no alignment was given, so only the page size is checked.
    const bool off_alignment = p.alignment != 0 && p.first % p.alignment != 0;
    if (!off_page && !off_alignment) continue;
    std::string text =
        PlacementName(p) + Format(" starts at %s0x%llx, which is not a multiple of ", p.physical ? "" : "virtual ",
                                  static_cast<unsigned long long>(p.first));
    if (off_page) text += Format("the page size %llu", static_cast<unsigned long long>(page));
    if (off_page && off_alignment) text += " nor of ";
    if (off_alignment) text += Format("its AlignmentValue %llu", static_cast<unsigned long long>(p.alignment));
    AddMemoryFinding(found, p, text);
  }
}

}  // namespace cfgxlate
