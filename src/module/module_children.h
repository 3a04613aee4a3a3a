// The elements the module element takes as children, as data: each spelling
// as its tag line begins, and the handler that reads it. The first entry
// whose spelling begins the line decides; anything else is passed over
// without a message.
#pragma once

#include <string_view>

#include "channels/connection_table.h"
#include "core/context.h"
#include "hm/module_hm_table.h"
#include "hm/multi_partition_hm_table.h"
#include "hm/partition_hm_table.h"
#include "module/core_ag_lock_priority_table.h"
#include "partitions/memory_blocks.h"
#include "partitions/partition_element.h"
#include "partitions/partition_memory.h"
#include "reader/child_spellings.h"
#include "schedules/module_schedule.h"

namespace cfgxlate {

using ModuleChildHandler = void (*)(TranslationContext& ctx, const char* tag_line);

struct ModuleChildElement {
  std::string_view spelling;
  ModuleChildHandler handler;  // nullptr for an element passed over knowingly
};

inline constexpr ModuleChildElement kModuleChildElements[] = {
    {"<CoreAGLockPriorityTable", ReadCoreAGLockPriorityTable},
    {"<ModuleHMTable", ReadModuleHMTable},
    {"<MultiPartitionHMTable ", ReadMultiPartitionHMTable},
    {"<PartitionHMTable ", ReadPartitionHMTable},
    {"<Partition ", ReadPartition},
    {"<Partition>", ReadPartition},
    {"<Partition_Memory ", ReadPartitionMemory},
    {"<PartitionMemory ", ReadPartitionMemory},
    {"<Module_Schedule", ParseModuleSchedule},
    {"<ModuleSchedule", ParseModuleSchedule},
    {"<Connection_Table", ReadConnectionTable},
    {"<ConnectionTable", ReadConnectionTable},
    {"<MemoryBlocks", ReadMemoryBlocks},
    {"<Memory_Blocks", ReadMemoryBlocks},
    // Descriptions of the error numbers, for readers of the file only.
    {"<HM_Error_Descriptions", nullptr},
};

// What the error descriptions hold; passed over as well.
inline constexpr std::string_view kErrorDescriptionSpellings[] = {"<Entry "};

// The module element itself, as its start tag line begins.
inline constexpr std::string_view kModuleSpellings[] = {"<ARINC_653_Module ", "<ARINC653Module "};

}  // namespace cfgxlate
