#include "schedule_check/window_outside_frame.h"

#include "schedules/exact_times.h"

namespace cfgxlate {

void CheckWindowOutsideFrame(const CheckedSchedule& part, ScheduleFindings& findings) {
  if (!part.frame_known) return;
  const uint64_t frame = static_cast<uint64_t>(part.frame);
  const std::string frame_text = " (" + ExactMilliseconds(frame) + " ms)";
  for (const CheckedWindow& w : part.windows) {
    if (!w.timed) continue;
    const std::string name = PartitionNameOf(*w.partition);
    std::string text;
    if (static_cast<uint64_t>(w.start) >= frame) {
      text = "window of " + name + " starts at " + ExactMilliseconds(static_cast<uint64_t>(w.start)) +
             " ms, at or after the end of the major frame" + frame_text;
    } else if (w.End() > frame) {
      text = "window of " + name + " from " + ExactMilliseconds(static_cast<uint64_t>(w.start)) + " ms to " +
             ExactMilliseconds(w.End()) + " ms ends after the major frame" + frame_text;
    } else {
      continue;
    }
    findings.push_back({ScheduleRule::WindowOutsideFrame, &w.window->Spot, text, {w.window, nullptr}});
  }
}

}  // namespace cfgxlate
