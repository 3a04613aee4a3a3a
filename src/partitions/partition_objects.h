// Processes and tasks of a partition.
#pragma once

#include "core/context.h"

namespace cfgxlate {

void ReadProcess(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);
void ReadTask(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
