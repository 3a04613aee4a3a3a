// IO devices, semaphores and clocks inside a partition.
#pragma once

#include "core/context.h"
#include "model/partitions.h"
#include "reader/keyword_values.h"

namespace cfgxlate {

// The semaphore Kind keywords in the order they are tested; the whole value
// must match one, letter case ignored. (Binary is refused by name.)
inline constexpr KeywordValue kSemaphoreKinds[] = {{"Counting", kCountingSemaphore},
                                                   {"HighestLocker", kHighestLockerSemaphore}};

void ReadIODevice(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);
void ReadSemaphore(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);
void ReadClock(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
