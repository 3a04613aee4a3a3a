#include "schedule_check/period_start.h"

#include <unordered_map>

#include "schedules/exact_times.h"
#include "util/text.h"

namespace cfgxlate {

void CheckPeriodStart(const TranslationContext& ctx, const PartitionPeriods& p, ScheduleFindings& findings) {
  const std::string name = PartitionNameOf(*p.partition);
  std::unordered_map<uint64_t, const CheckedWindow*> started;  // by period number
  for (const CheckedWindow* w : p.own) {
    if (w->window->PartitionPeriodStart == 0 || !w->timed) continue;
    const uint64_t start = static_cast<uint64_t>(w->start);
    const uint64_t moved = (start % p.frame + (p.frame - p.grid_start)) % p.frame;
    std::string text;
    if (moved % p.period != 0) {
      text = "window of " + name + " at " + ExactMilliseconds(start) + " ms starts a period off the period grid of " +
             name + " (" + ExactMilliseconds(p.grid_start) + " ms plus multiples of " + ExactMilliseconds(p.period) +
             " ms)";
    } else {
      const auto inserted = started.emplace(moved / p.period, w);
      if (inserted.second) continue;
      const CheckedWindow* first = inserted.first->second;
      text = "window of " + name + " at " + ExactMilliseconds(start) +
             Format(" ms starts period %llu of ", static_cast<unsigned long long>(moved / p.period)) + name +
             " a second time, after the window at " + ExactMilliseconds(static_cast<uint64_t>(first->start)) + " ms (" +
             LineReference(ctx, first->window->Spot, w->window->Spot) + ")";
    }
    findings.push_back({ScheduleRule::PeriodStart, &w->window->Spot, text, {w->window, nullptr}});
  }
}

}  // namespace cfgxlate
