// The attributes of a <Partition line (and of the PartitionDefinition line
// that may follow it), read into a new partition record in the order whose
// checks fail first.
#pragma once

#include "core/context.h"

namespace cfgxlate {

void ReadPartitionAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
