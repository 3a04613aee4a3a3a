#include "schedule_check/period_start.h"

#include <unordered_map>

#include "checks/other_tag.h"
#include "schedule_check/schedule_phrases.h"
#include "schedules/exact_times.h"
#include "util/text.h"

namespace cfgxlate {

void CheckPeriodStart(const TranslationContext& ctx, const PartitionPeriods& p, ScheduleSink& found) {
  const std::string name = PartitionNameOf(*p.partition);
  std::unordered_map<uint64_t, const CheckedWindow*> started;  // by period number
  for (const CheckedWindow* w : p.own) {
    // Only windows marked as a period start and whose times were read are checked.
    if (w->window->PartitionPeriodStart == 0 || !w->timed) continue;
    const uint64_t start = static_cast<uint64_t>(w->start);
    // Shifts starts so that grid_start maps to 0. Adding frame - grid_start keeps the unsigned sum
    // from wrapping below zero, since grid_start is within the frame. For frame 100, grid_start 20
    // and start 130: 30 + 80 = 110, and 110 mod 100 = 10, which with period 10 is period 1.
    const uint64_t moved = (start % p.frame + (p.frame - p.grid_start)) % p.frame;
    std::string text;
    const SourceSpot* other = nullptr;
    std::string other_text;
    if (moved % p.period != 0) {
      text = "window of " + name + " at " + ExactMilliseconds(start) + " ms starts a period off the period grid of " +
             name + " (" + ExactMilliseconds(p.grid_start) + " ms plus multiples of " + ExactMilliseconds(p.period) +
             " ms)";
    } else {
      // The first window to start a period keeps it. Any later window starting the same period is
      // reported, with the first one as the related place.
      const auto inserted = started.emplace(moved / p.period, w);
      if (inserted.second) continue;
      const CheckedWindow* first = inserted.first->second;
      other = &first->window->Spot;
      other_text = OtherWindow(*first);
      text = "window of " + name + " at " + ExactMilliseconds(start) +
             Format(" ms starts period %llu of ", static_cast<unsigned long long>(moved / p.period)) + name +
             " a second time, after the window at " + ExactMilliseconds(static_cast<uint64_t>(first->start)) + " ms " +
             OtherTagReference(ctx, *other, w->window->Spot);
    }
    // The finding's first window slot is set to this window.
    found.Add(w->window->Spot, text, other, other_text).windows[0] = w->window;
  }
}

}  // namespace cfgxlate
