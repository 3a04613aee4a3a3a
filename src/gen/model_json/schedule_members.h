// The model's "schedules": each module schedule (the initial one first) with
// its sub-schedules, the partitions' settings in each, the time windows in
// reading order with their exact times and cores, and the restart
// schedules.
#pragma once

#include "gen/model_json/model_writer.h"
#include "schedules/window_index.h"

namespace cfgxlate {

void WriteSchedules(ModelWriter& w, const ScheduleIndex& index);

}  // namespace cfgxlate
