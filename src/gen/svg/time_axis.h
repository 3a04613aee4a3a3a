// The time axis of a schedule panel: ticks at round intervals (1, 2 or 5
// times a power of ten nanoseconds), labelled in milliseconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cfgxlate {

struct AxisTick {
  int64_t nanoseconds = 0;
  std::string label;  // milliseconds, as many decimals as the step needs
};

// The smallest round step that cuts `span_ns` (at least 1) into at most
// `most_steps`.
int64_t TickStep(int64_t span_ns, int most_steps);

// Ticks from the first multiple of the step at or after `low_ns` up to
// `high_ns`.
std::vector<AxisTick> AxisTicks(int64_t low_ns, int64_t high_ns, int most_steps);

}  // namespace cfgxlate
