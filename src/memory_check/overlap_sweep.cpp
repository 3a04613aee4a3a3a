#include "memory_check/overlap_sweep.h"

#include <algorithm>
#include <map>
#include <utility>

#include "memory_check/memory_phrases.h"

namespace cfgxlate {

namespace {

// Whether the integrate file writes the region as a kernel memory region,
// where two regions at one address must have one size.
bool KernelRegion(const Placement& p) {
  return p.region != nullptr && p.partition->KernelPartition == 0 &&
         !(p.region->AddressSpace.Given() && p.region->AddressSpace.Text() == "KernelSpace");
}

bool LeftToTranslation(const Placement& a, const Placement& b) {
  return a.first == b.first && a.length != b.length && KernelRegion(a) && KernelRegion(b);
}

class Sweep {
 public:
  Sweep(const std::vector<Placement>& placements, bool physical) : all_(placements), physical_(physical) {}

  // Adds one group (a shared region, or a single placement) that starts at
  // `first`: pairs with every open group, then opens it.
  void Add(std::vector<size_t> group) {
    const Placement& head = all_[group.front()];
    while (!open_.empty() && open_.begin()->first < head.first) open_.erase(open_.begin());
    for (const auto& [last, g] : open_) {
      for (size_t a : groups_[g]) {
        for (size_t b : group) {
          if (physical_ && LeftToTranslation(all_[a], all_[b])) continue;
          pairs_.push_back({std::min(a, b), std::max(a, b)});
        }
      }
    }
    open_.emplace(head.Last(), groups_.size());
    groups_.push_back(std::move(group));
  }

  void Restart() { open_.clear(); }
  std::vector<PlacementPair>& Pairs() { return pairs_; }

 private:
  const std::vector<Placement>& all_;
  bool physical_;
  std::vector<std::vector<size_t>> groups_;
  std::multimap<uint64_t, size_t> open_;  // by last byte
  std::vector<PlacementPair> pairs_;
};

}  // namespace

std::vector<PlacementPair> OverlappingPairs(const std::vector<Placement>& placements, bool physical) {
  const std::vector<size_t> sorted = SortedByFirst(placements, physical);
  Sweep sweep(placements, physical);
  for (size_t i = 0; i < sorted.size();) {
    const Placement& head = placements[sorted[i]];
    if (i > 0 && placements[sorted[i - 1]].partition != head.partition && !physical) sweep.Restart();
    // The run of placements with this first address and length.
    size_t end = i;
    std::vector<size_t> shared;
    for (; end < sorted.size(); ++end) {
      const Placement& p = placements[sorted[end]];
      if (p.first != head.first || p.length != head.length || (p.partition != head.partition && !physical)) break;
      if (physical && p.region != nullptr) {
        shared.push_back(p.index);
      } else {
        sweep.Add({p.index});
      }
    }
    if (!shared.empty()) sweep.Add(std::move(shared));
    i = end;
  }
  return std::move(sweep.Pairs());
}

void AddOverlapFindings(const TranslationContext& ctx, const std::vector<Placement>& placements, bool physical,
                        MemorySink& found) {
  for (const PlacementPair& pair : OverlappingPairs(placements, physical)) {
    const Placement& later = placements[pair.later];
    const Placement& earlier = placements[pair.earlier];
    AddMemoryFinding(found, later, PairText(ctx, later, "overlaps", earlier), &earlier);
  }
}

}  // namespace cfgxlate
