// What the schedule check found: each finding names one tag (the line it is
// reported at) and the window bars the picture marks.
#pragma once

#include <string>
#include <vector>

#include "model/schedules.h"
#include "model/source_spot.h"
#include "schedule_check/schedule_rules.h"

namespace cfgxlate {

struct ScheduleFinding {
  ScheduleRule rule = ScheduleRule::WindowOutsideFrame;
  const SourceSpot* spot = nullptr;  // the tag named
  std::string text;
  // The windows the finding is about (null when fewer, or about none).
  const WindowRecord* windows[2] = {nullptr, nullptr};
  // A second tag the finding names, and what it is (for the log).
  const SourceSpot* other = nullptr;
  std::string other_text = {};
};

using ScheduleFindings = std::vector<ScheduleFinding>;

}  // namespace cfgxlate
