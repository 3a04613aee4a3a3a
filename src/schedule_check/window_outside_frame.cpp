/*
 * Reports each timed window, in a schedule with a known major frame, that starts at or after the
 * frame's end or ends after it, one finding per window.
 */
#include "schedule_check/window_outside_frame.h"

#include "schedule_check/schedule_phrases.h"
#include "schedules/exact_times.h"

namespace cfgxlate {

void CheckWindowOutsideFrame(const TranslationContext&, const CheckedSchedule& part, ScheduleSink& found) {
  if (!part.frame_known) return;
  const uint64_t frame = static_cast<uint64_t>(part.frame);
  const std::string frame_text = " (" + ExactMilliseconds(frame) + " ms)";
  for (const CheckedWindow& w : part.windows) {
    if (!w.timed) continue;
    std::string text;
    // A window that starts past the frame is described by its start alone, so the else branch sees
    // only windows that start inside the frame.
    if (static_cast<uint64_t>(w.start) >= frame) {
      text = "window of " + PartitionNameOf(*w.partition) + " starts at " +
             ExactMilliseconds(static_cast<uint64_t>(w.start)) + " ms, at or after the end of the major frame" +
             frame_text;
    } else if (w.End() > frame) {
      text = WindowFromTo(w) + " ends after the major frame" + frame_text;
    } else {
      continue;
    }
    found.Add(w.window->Spot, text).windows[0] = w.window;
  }
}

}  // namespace cfgxlate
