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

// The keywords of two partition attributes, in the order of their values;
// letter case is ignored.
inline constexpr const char* kSetAffinityPermissions[] = {"NOT_PERMITTED", "INIT_ONLY", "ALL_MODES"};
inline constexpr const char* kLockingDisciplines[] = {"NON_BLOCKING", "BLOCKING_PRIORITY", "BLOCKING_FIFO"};

// The DebuggerMayHalt values; the whole value must be one, letter case
// counting.
inline constexpr const char* kDebuggerMayHaltValues[] = {"Always", "Never", "AfterInit"};

void ReadPartitionAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
