// The attributes of a <Partition line (and of the PartitionDefinition line
// that may follow it), read into a new partition record in the order whose
// checks fail first.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

// The line that names a partition whose own line gives no identifier.
inline constexpr std::string_view kPartitionDefinitionSpellings[] = {"<PartitionDefinition ", "<Partition_Definition "};

void ReadPartitionAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
