// The module-level <Partition_Memory element: memory regions of a partition
// given outside its Partition element.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

// The regions a partition memory element holds.
inline constexpr std::string_view kPartitionMemoryChildren[] = {"<Memory_Requirements ", "<MemoryRequirements ",
                                                                "<Memory_Region ", "<MemoryRegion "};

void ReadPartitionMemory(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
