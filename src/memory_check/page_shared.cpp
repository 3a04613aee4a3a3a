#include "memory_check/page_shared.h"

#include <algorithm>

#include "memory_check/memory_phrases.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// A placement by the page of one of its ends and that end.
struct PageEnd {
  uint64_t page;
  uint64_t address;
  size_t index;
  bool operator<(const PageEnd& o) const {
    return page != o.page ? page < o.page : address != o.address ? address < o.address : index < o.index;
  }
};

}  // namespace

// Two placements that share no byte but touch one page: the earlier in
// memory ends in the page the later begins in. Per page, the placements
// ending there by last byte meet those beginning there by first byte;
// runs of the later one's own partition are skipped in one step, so the
// time is n log n plus the pairs found.
void CheckPageShared(const TranslationContext& ctx, const std::vector<Placement>& placements, MemorySink& found) {
  const uint64_t page = static_cast<uint64_t>(ctx.settings.PageSize);
  std::vector<PageEnd> ends;
  std::vector<PageEnd> begins;
  for (const Placement& p : placements) {
    if (!p.physical || p.Wraps()) continue;
    ends.push_back({p.Last() / page, p.Last(), p.index});
    begins.push_back({p.first / page, p.first, p.index});
  }
  std::sort(ends.begin(), ends.end());
  std::sort(begins.begin(), begins.end());

  // next_other[j]: the first position after j, in the same page, whose
  // partition differs from that of j.
  std::vector<size_t> next_other(ends.size());
  for (size_t j = ends.size(); j-- > 0;) {
    const bool same = j + 1 < ends.size() && ends[j + 1].page == ends[j].page &&
                      placements[ends[j + 1].index].partition == placements[ends[j].index].partition;
    next_other[j] = same ? next_other[j + 1] : j + 1;
  }

  size_t e = 0;
  for (const PageEnd& begin : begins) {
    while (e < ends.size() && ends[e].page < begin.page) ++e;
    const Placement& second = placements[begin.index];
    for (size_t j = e; j < ends.size() && ends[j].page == begin.page && ends[j].address < begin.address;) {
      const Placement& first = placements[ends[j].index];
      if (first.partition == second.partition) {
        j = next_other[j];
        continue;
      }
      const Placement& later = first.index > second.index ? first : second;
      const Placement& earlier = first.index > second.index ? second : first;
      const uint64_t page_first = begin.page * page;
      const std::string verb = Format("shares the page at 0x%llx with", static_cast<unsigned long long>(page_first));
      AddMemoryFinding(found, later, PairText(ctx, later, verb.c_str(), earlier), &earlier);
      ++j;
    }
  }
}

}  // namespace cfgxlate
