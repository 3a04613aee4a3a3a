// NULLPartition windows, one block per core in use.
#pragma once

#include <string>

#include "schedules/window_index.h"
#include "util/text_buffer.h"

namespace cfgxlate {

// The NULLPartition blocks of one sub-schedule, one per core in use.
void WriteNullCoreBlocks(TranslationContext& ctx, const ScheduleIndex& index, ScheduleKey key, TextBuffer& out);

}  // namespace cfgxlate
