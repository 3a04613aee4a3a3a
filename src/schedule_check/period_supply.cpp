/*
 * Measures, period by period, how much time the windows a partition runs in give it, and reports
 * the first period that gets less than its duration. CoveredTime shifts window times so the
 * partition's period grid starts at 0, splits a piece that runs past the frame's end into two,
 * then sorts and merges the pieces. CheckPeriodSupply walks the frame's whole periods with a
 * cursor into those intervals and skips runs of fully covered periods.
 */
#include "schedule_check/period_supply.h"

#include <algorithm>

#include "schedule_check/schedule_phrases.h"
#include "schedules/exact_times.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

struct Interval {
  uint64_t begin;
  uint64_t end;
};

// The time the windows cover, moved so that the periods start at 0, inside
// [0, frame): sorted and merged.
std::vector<Interval> CoveredTime(const PartitionPeriods& p) {
  std::vector<Interval> pieces;
  auto add = [&](const CheckedWindow* w) {
    if (!w->timed || w->duration == 0) return;
    const uint64_t begin = static_cast<uint64_t>(w->start);
    if (begin >= p.frame) return;  // window-outside-frame names it
    // The length is clipped at the frame's end, so the wrapped second piece never reaches past the
    // frame.
    const uint64_t length = std::min(w->End(), p.frame) - begin;
    // Example: frame 100, grid_start 30, window [20, 40) moves to 90 with length 20, and 90 + 20 >
    // 100 splits it into [90, 100) and [0, 10).
    const uint64_t moved = (begin + (p.frame - p.grid_start)) % p.frame;
    if (moved + length <= p.frame) {
      pieces.push_back({moved, moved + length});
    } else {
      pieces.push_back({moved, p.frame});
      pieces.push_back({0, moved + length - p.frame});
    }
  };
  for (const CheckedWindow* w : p.own) add(w);
  for (const CheckedWindow* w : p.shared) add(w);
  std::sort(pieces.begin(), pieces.end(), [](const Interval& a, const Interval& b) {
    return a.begin != b.begin ? a.begin < b.begin : a.end < b.end;
  });
  std::vector<Interval> merged;
  for (const Interval& piece : pieces) {
    // Pieces that only touch are merged as well, so back-to-back windows form one interval.
    if (!merged.empty() && piece.begin <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, piece.end);
    } else {
      merged.push_back(piece);
    }
  }
  return merged;
}

}  // namespace

void CheckPeriodSupply(const TranslationContext&, const PartitionPeriods& p, ScheduleSink& found) {
  if (p.duration <= 0) return;
  const uint64_t needed = static_cast<uint64_t>(p.duration);
  const std::vector<Interval> covered = CoveredTime(p);
  const uint64_t count = p.frame / p.period;
  size_t next = 0;  // the first interval that may reach into the current period
  for (uint64_t k = 0; k < count;) {
    const uint64_t begin = k * p.period;
    const uint64_t end = begin + p.period;
    while (next < covered.size() && covered[next].end <= begin) ++next;
    // An interval over whole periods gives each of them the full period.
    if (next < covered.size() && covered[next].begin <= begin && covered[next].end >= end && p.period >= needed) {
      // Jumps past every period the interval covers whole. With period 10 and covered [0, 35), k
      // goes from 0 to 3, and period 3 is then summed normally. This needs period >= needed,
      // because a whole period cannot supply more than one period.
      k = covered[next].end / p.period;
      continue;
    }
    uint64_t supply = 0;
    for (size_t i = next; i < covered.size() && covered[i].begin < end; ++i) {
      supply += std::min(covered[i].end, end) - std::max(covered[i].begin, begin);
    }
    if (supply < needed) {
      const uint64_t start = (p.grid_start + begin) % p.frame;
      const std::string text = PartitionNameOf(*p.partition) + " gets " + ExactMilliseconds(supply) +
                               Format(" ms in its period %llu", static_cast<unsigned long long>(k)) + " (from " +
                               ExactMilliseconds(start) + " ms to " + ExactMilliseconds(start + p.period) +
                               " ms), less than its duration of " + ExactMilliseconds(needed) + " ms";
      found.Add(*p.first_spot, text);
      // Only the first short period is reported.
      return;
    }
    ++k;
  }
}

}  // namespace cfgxlate
