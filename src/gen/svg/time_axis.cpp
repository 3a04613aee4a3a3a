#include "gen/svg/time_axis.h"

#include "util/text.h"

namespace cfgxlate {

namespace {

// `nanoseconds` in milliseconds with `decimals` decimals; a tick is a
// multiple of its step, so the digits left out are zeros.
std::string TickLabel(int64_t nanoseconds, int decimals) {
  const bool negative = nanoseconds < 0;
  const uint64_t magnitude = negative ? ~static_cast<uint64_t>(nanoseconds) + 1 : static_cast<uint64_t>(nanoseconds);
  std::string text = Format("%s%llu", negative ? "-" : "", static_cast<unsigned long long>(magnitude / 1000000));
  if (decimals > 0) {
    text += "." + Format("%06llu", static_cast<unsigned long long>(magnitude % 1000000)).substr(0, decimals);
  }
  return text;
}

}  // namespace

int64_t TickStep(int64_t span_ns, int most_steps) {
  // The smallest step with at most `most_steps` of them across: at least
  // the span divided by that, rounded up.
  const int64_t wanted = (span_ns + most_steps - 1) / most_steps;
  for (int64_t power = 1;; power *= 10) {
    for (int64_t factor : {1, 2, 5}) {
      if (factor * power >= wanted) return factor * power;
    }
  }
}

std::vector<AxisTick> AxisTicks(int64_t low_ns, int64_t high_ns, int most_steps) {
  std::vector<AxisTick> ticks;
  if (high_ns <= low_ns) return ticks;
  const int64_t step = TickStep(high_ns - low_ns, most_steps);
  // A step of 10^p, 2 * 10^p or 5 * 10^p ns needs 6 - p decimals of a
  // millisecond (none from 1 ms on).
  int decimals = 6;
  for (int64_t rest = step; rest % 10 == 0 && decimals > 0; rest /= 10) --decimals;
  // The first multiple of the step at or after low_ns.
  int64_t at = low_ns >= 0 ? (low_ns + step - 1) / step * step : -(-low_ns / step * step);
  for (; at <= high_ns; at += step) ticks.push_back({at, TickLabel(at, decimals)});
  return ticks;
}

}  // namespace cfgxlate
