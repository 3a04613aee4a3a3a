/*
 * Builds the words the memory rules use for a placement: its name together with its partition, its
 * hex byte range and, for a pair, both placements plus a reference to the earlier one's tag.
 */
#include "memory_check/memory_phrases.h"

#include "checks/other_tag.h"
#include "util/text.h"

namespace cfgxlate {

std::string PlacementName(const Placement& placement) {
  const std::string& partition = placement.partition->LookupName();
  switch (placement.kind) {
    case PlacementKind::Pool:
      return "memory pool of " + partition;
    case PlacementKind::Stack:
      // The task flag names the stack's owner as a task; any other stack is named as a process
      // stack.
      return std::string("stack of ") + (placement.task ? "task " : "process ") + std::string(placement.name) + " of " +
             partition;
    default:
      return std::string(KindName(placement.kind)) + " " + std::string(placement.name) + " of " + partition;
  }
}

std::string HexRange(uint64_t first, uint64_t last) {
  return Format("0x%llx-0x%llx", static_cast<unsigned long long>(first), static_cast<unsigned long long>(last));
}

std::string PlacementAt(const Placement& placement) {
  // The range ends at the last byte, not one past it. For example, a region of 0x1000 bytes at
  // 0x1000 prints as 0x1000-0x1fff.
  return PlacementName(placement) + (placement.physical ? " at " : " at virtual ") +
         HexRange(placement.first, placement.Last());
}

std::string PairText(const TranslationContext& ctx, const Placement& later, const char* verb,
                     const Placement& earlier) {
  return PlacementAt(later) + " " + verb + " " + PlacementAt(earlier) + " " +
         OtherTagReference(ctx, *earlier.spot, *later.spot);
}

}  // namespace cfgxlate
