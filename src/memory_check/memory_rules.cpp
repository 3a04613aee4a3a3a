/*
 * Defines the memory check's rule table. Each row pairs a rule identifier, a one-line description
 * and a remedy with the function that examines all placements together. The row order is the rule
 * order the check uses when it sorts findings. The table is built at compile time and exposed as a
 * pointer plus a row count.
 */
#include "memory_check/memory_rules.h"

#include "memory_check/address_alignment.h"
#include "memory_check/page_shared.h"
#include "memory_check/physical_overlap.h"
#include "memory_check/range_wraps.h"
#include "memory_check/virtual_overlap.h"

namespace cfgxlate {

namespace {

constexpr auto kRules = NumberRules<MemoryRuleInfo>({
    {"physical-overlap", "Two physical placements (regions, memory pools, stacks) share at least one byte.",
     "Move or shrink one of the two; to share a region between partitions, give it the same address and size in "
     "each.",
     OnThePlacements{CheckPhysicalOverlap}},
    {"page-shared", "Physical placements of two partitions share no byte but lie in one page.",
     "Place each partition's memory in pages of its own: start the later placement on the next page boundary.",
     OnThePlacements{CheckPageShared}},
    {"virtual-overlap", "Two placements in the address space of one partition share at least one virtual byte.",
     "Move or shrink one of the two virtual ranges.", OnThePlacements{CheckVirtualOverlap}},
    {"address-alignment", "A placement starts off a page boundary, or off the AlignmentValue of its region.",
     "Start the placement at a multiple of the page size (-p) and of its AlignmentValue.",
     OnThePlacements{CheckAddressAlignment}},
    {"range-wraps", "A placement's last byte lies past the top of the 64-bit address space.",
     "Lower the address or the size so that the range ends at or below 0xffffffffffffffff.",
     OnThePlacements{CheckRangeWraps}},
});
// Compilation fails if two identifiers repeat or a description spans more than one line, so every
// new row must keep both rules.
static_assert(WellFormedRules(kRules), "rule identifiers must differ and descriptions be one line");

}  // namespace

const MemoryRuleInfo* MemoryRules() { return kRules.data(); }

// The count is taken from the table itself, so adding a row needs no other change in this file.
extern const size_t kMemoryRuleCount = kRules.size();

}  // namespace cfgxlate
