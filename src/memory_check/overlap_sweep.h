// The sweep that finds placements sharing bytes, for physical-overlap and
// virtual-overlap: sorted by first address, each placement meets only those
// still open at its first byte, so the time is n log n plus the pairs.
#pragma once

#include <cstddef>
#include <vector>

#include "core/context.h"
#include "memory_check/memory_findings.h"
#include "memory_check/placements.h"

namespace cfgxlate {

struct PlacementPair {
  size_t earlier;  // positions in reading order
  size_t later;
};

// Pairs that share at least one byte, each once. Physical: regions,
// requirements and blocks of the same address and size are one shared
// region and no pair; two of the same address and different sizes, both
// given to the kernel, are left to the translation's own fatal error.
// Virtual: pairs within the address space of one partition.
std::vector<PlacementPair> OverlappingPairs(const std::vector<Placement>& placements, bool physical);

// Each such pair as a finding "<later> overlaps <earlier> (line N)" at the
// placement read later.
void AddOverlapFindings(const TranslationContext& ctx, const std::vector<Placement>& placements, bool physical,
                        MemorySink& found);

}  // namespace cfgxlate
