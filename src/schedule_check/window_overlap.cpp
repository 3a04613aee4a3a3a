/*
 * Finds pairs of windows in one schedule that share a core and some time, and reports each pair
 * once, at the window read later. Windows are grouped by core, and each core's list is swept in
 * start order against the windows still running. A set of pair keys shared across cores drops a
 * pair already found on a lower core. Findings are then sorted by the later window, then by the
 * earlier one, so they follow reading order.
 */
#include "schedule_check/window_overlap.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "checks/other_tag.h"
#include "schedule_check/schedule_phrases.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

struct Overlap {
  size_t earlier;  // positions in reading order
  size_t later;
  int32_t core;  // the lowest core both occupy
};

}  // namespace

void CheckWindowOverlap(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleSink& found) {
  const std::vector<CheckedWindow>& windows = part.windows;
  // Windows on each core, in ascending core order.
  std::map<int32_t, std::vector<size_t>> on_core;
  for (size_t i = 0; i < windows.size(); ++i) {
    if (!windows[i].timed || windows[i].duration == 0) continue;  // an empty window shares no time
    for (int32_t core : windows[i].cores) on_core[core].push_back(i);
  }

  std::vector<Overlap> overlaps;
  std::unordered_set<uint64_t> seen;  // pairs, over all cores
  for (auto& [core, list] : on_core) {
    std::sort(list.begin(), list.end(), [&](size_t a, size_t b) {
      return windows[a].start != windows[b].start ? windows[a].start < windows[b].start : a < b;
    });
    // Sweep by start; `active` holds the windows not yet ended, by end.
    std::multimap<uint64_t, size_t> active;
    for (size_t i : list) {
      const uint64_t start = static_cast<uint64_t>(windows[i].start);
      while (!active.empty() && active.begin()->first <= start) active.erase(active.begin());
      for (const auto& [end, j] : active) {
        const size_t earlier = std::min(i, j);
        const size_t later = std::max(i, j);
        // earlier * n + later is unique for each pair because later < n. Since cores are visited
        // in ascending order, the first insert records the lowest shared core.
        if (seen.insert(static_cast<uint64_t>(earlier) * windows.size() + later).second) {
          overlaps.push_back({earlier, later, core});
        }
      }
      active.emplace(windows[i].End(), i);
    }
  }

  std::sort(overlaps.begin(), overlaps.end(), [](const Overlap& a, const Overlap& b) {
    return a.later != b.later ? a.later < b.later : a.earlier < b.earlier;
  });
  const bool multicore = ctx.settings.MultiCore != 0;
  for (const Overlap& o : overlaps) {
    const CheckedWindow& first = windows[o.earlier];
    const CheckedWindow& second = windows[o.later];
    const SourceSpot& at = second.window->Spot;
    const SourceSpot& other = first.window->Spot;
    std::string text =
        WindowFromTo(second) + " overlaps the " + WindowFromTo(first) + " " + OtherTagReference(ctx, other, at);
    if (multicore) text += Format(" on core %d", o.core);
    ScheduleFinding& finding = found.Add(at, text, &other, OtherWindow(first));
    finding.windows[0] = second.window;
    finding.windows[1] = first.window;
  }
}

}  // namespace cfgxlate
