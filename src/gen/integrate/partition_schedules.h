// The partition schedules inside the kernel block of the integrate file:
// the single-core Partition blocks, or the affinity groups and sub-schedule
// blocks with multiple-core support.
#pragma once

#include <string>

#include "core/context.h"
#include "schedules/window_index.h"
#include "util/text_buffer.h"

namespace cfgxlate {

// Appends nothing when there is no module schedule or no window at all.
// Stores the affinity-group numbers into the schedule entries.
void WritePartitionSchedules(TranslationContext& ctx, const ScheduleIndex& index, TextBuffer& out);

}  // namespace cfgxlate
