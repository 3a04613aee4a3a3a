/*
 * Builds the tooltip texts for schedule-picture bars: partition windows, idle windows and restart
 * windows. Each tooltip starts with a heading. TimeLines then adds start, duration and end in
 * milliseconds from exact nanoseconds, and the seconds texts as written in the model. A partition
 * window adds its period, whether it starts a partition period, and its Shared_Schedule sharers.
 * An idle window adds its user data. The core line is added for multicore windows and is always
 * added for restart windows.
 */
#include "gen/svg/bar_tooltips.h"

#include "schedules/exact_times.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// Whether the end is shown: within 9.2e18 ns either way, worked out
// without a sum that may not fit an int64.
bool EndShown(int64_t start_ns, int64_t duration_ns) {
  // This bound applies to the end time only; start and duration are always printed.
  constexpr int64_t kShown = 9200000000000000000;
  // With opposite signs the sum lies between the two values and always fits. With the same signs
  // the bound is moved instead: start 9.0e18 with duration 0.3e18 fails 9.0e18 <= 8.9e18, so the
  // end is not shown.
  if ((start_ns < 0) != (duration_ns < 0)) {
    const int64_t end = start_ns + duration_ns;  // between the two
    return end >= -kShown && end <= kShown;
  }
  return start_ns >= 0 ? start_ns <= kShown - duration_ns : start_ns >= -kShown - duration_ns;
}

// Start, duration and end in milliseconds, then the texts as written, which
// are what the integrate file carries.
std::string TimeLines(int64_t start_ns, int64_t duration_ns, const std::string& start_text,
                      const std::string& duration_text) {
  // An end beyond the bound is shown as "?" in place of a number.
  const std::string end_text = EndShown(start_ns, duration_ns) ? Milliseconds(start_ns + duration_ns) : "?";
  return "start " + Milliseconds(start_ns) + " ms, duration " + Milliseconds(duration_ns) + " ms, end " + end_text +
         " ms\nas written: start " + start_text + " s, duration " + duration_text + " s";
}

// On a single-core schedule no core line is added.
std::string CoreLine(const WindowFacts& facts) { return facts.multicore ? "\nCore " + facts.core_text : std::string(); }

// A kernel partition is headed with its KernelUserName in place of a partition identifier.
std::string PartitionHeading(const PartitionRecord& p) {
  if (p.KernelPartition != 0) return p.PartitionName + " (kernel partition " + p.KernelUserName + ")";
  return p.PartitionName + Format(" (partition %d)", p.PartitionIdentifier);
}

}  // namespace

std::string PartitionWindowTooltip(const WindowFacts& facts, const PeriodTimes& period,
                                   const std::vector<std::string>& sharers) {
  std::string text =
      PartitionHeading(facts.partition) + "\n" +
      TimeLines(facts.start_ns, facts.duration_ns, facts.window.WindowStartSeconds, facts.window.WindowDurationSeconds);
  // The period line appears only when a period was given.
  if (period.given) {
    text += "\nperiod " + Milliseconds(period.period_ns) + " ms, duration " + Milliseconds(period.duration_ns) + " ms";
  }
  if (facts.window.PartitionPeriodStart != 0) text += "\nstarts a partition period";
  if (!sharers.empty()) {
    text += "\nalso runs here (Shared_Schedule):";
    // The first sharer follows a space and the rest follow commas, e.g. "also runs here
    // (Shared_Schedule): A, B".
    for (size_t i = 0; i < sharers.size(); ++i) text += (i == 0 ? " " : ", ") + sharers[i];
  }
  return text + CoreLine(facts);
}

std::string IdleWindowTooltip(const WindowFacts& facts) {
  std::string text =
      "idle (NULLPartition)\n" +
      TimeLines(facts.start_ns, facts.duration_ns, facts.window.WindowStartSeconds, facts.window.WindowDurationSeconds);
  if (!facts.window.UserData.empty()) {
    text += "\nuser data:";
    for (size_t i = 0; i < facts.window.UserData.size(); ++i) {
      const WindowUserDataItem& item = facts.window.UserData[i];
      text += i == 0 ? " " : ", ";
      // When a description is given it comes before the value, which is printed in hex, e.g. "user
      // data: mode 0x1f, 0x2".
      if (item.DescriptionGiven) text += item.Description + " ";
      text += Format("0x%x", static_cast<unsigned>(item.Value));
    }
  }
  return text + CoreLine(facts);
}

std::string RestartWindowTooltip(const RestartWindowRecord& window, int64_t start_ns, int64_t duration_ns,
                                 const std::string& core_text) {
  // Unlike the other tooltips, the core line is always added here, whatever the core count.
  return "restart window\n" +
         TimeLines(start_ns, duration_ns, window.WindowStartSeconds, window.WindowDurationSeconds) + "\nCore " +
         core_text;
}

}  // namespace cfgxlate
