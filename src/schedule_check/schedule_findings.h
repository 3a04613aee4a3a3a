// What the schedule check found: each finding names the tag it is reported
// at, possibly a second tag, and the window bars the picture marks.
#pragma once

#include <vector>

#include "checks/finding.h"
#include "model/schedules.h"

namespace cfgxlate {

struct ScheduleFinding : Finding {
  // The windows the finding is about (null when fewer, or about none).
  const WindowRecord* windows[2] = {nullptr, nullptr};
};

using ScheduleFindings = std::vector<ScheduleFinding>;
using ScheduleSink = FindingSink<ScheduleFinding>;

}  // namespace cfgxlate
