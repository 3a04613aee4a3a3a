// The module-level <MemoryBlocks element: memory blocks of a partition.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

inline constexpr std::string_view kMemoryBlocksChildren[] = {"<MemoryBlock ", "<Memory_Block "};

void ReadMemoryBlocks(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
