// Affinity groups of the kernel and of the partitions, numbered across the
// file; their numbers are stored into the schedule entries.
#pragma once

#include <string>

#include "gen/integrate/schedule_lookups.h"
#include "util/text_buffer.h"

namespace cfgxlate {

void WriteAffinityGroups(TranslationContext& ctx, const ScheduleIndex& index, TextBuffer& out);

}  // namespace cfgxlate
