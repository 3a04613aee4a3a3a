// The partition schedules without multiple-core support: one Partition
// block per partition with windows.
#pragma once

#include <string>

#include "schedules/window_index.h"
#include "util/text_buffer.h"

namespace cfgxlate {

void WriteSingleCoreSchedules(TranslationContext& ctx, const ScheduleIndex& index, TextBuffer& out);

}  // namespace cfgxlate
