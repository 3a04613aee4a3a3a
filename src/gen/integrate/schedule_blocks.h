// The blocks of every sub-schedule with their windows and releases.
#pragma once

#include <string>

#include "gen/integrate/schedule_lookups.h"
#include "util/text_buffer.h"

namespace cfgxlate {

void WriteScheduleBlocks(TranslationContext& ctx, const ScheduleIndex& index, const KernelSemaphores& semaphores,
                         TextBuffer& out);

}  // namespace cfgxlate
