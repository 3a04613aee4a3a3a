/*
 * Builds, on first use, the table of child spellings that each parent element's handler accepts.
 * Each list is drawn from the handlers' own spelling tables, so the table agrees with the readers.
 * ChildrenOfElements keeps the result in a function-local static, and the schema writer matches
 * its entries to vocabulary rows by parent spelling.
 */
#include "schema/element_children.h"

#include <initializer_list>

#include "channels/channel.h"
#include "channels/connection_table.h"
#include "hm/hm_entries.h"
#include "module/core_ag_lock_priority_table.h"
#include "module/module_children.h"
#include "partitions/memory_blocks.h"
#include "partitions/partition_attributes.h"
#include "partitions/partition_child_table.h"
#include "partitions/partition_memory.h"
#include "schedules/core_affinities.h"
#include "schedules/module_schedule.h"
#include "schedules/partition_schedule.h"
#include "schedules/windows.h"

namespace cfgxlate {

namespace {

// Concatenates the lists in the order given; duplicates are kept.
std::vector<std::string_view> Join(std::initializer_list<SpellingList> lists) {
  std::vector<std::string_view> all;
  for (SpellingList list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

std::vector<ElementChildren> Build() {
  std::vector<ElementChildren> all;
  std::vector<std::string_view> module;
  for (const ModuleChildElement& child : kModuleChildElements) module.push_back(child.spelling);
  all.push_back({"ARINC_653_Module", module});

  // A block wrapper's start and end tags are passed over, so it holds what
  // the partition holds.
  std::vector<std::string_view> partition = Join({ListOf(kPartitionDefinitionSpellings)});
  // Each wrapper receives the full partition list, built only after every partition child has been
  // added.
  std::vector<std::string_view> wrappers;
  for (const PartitionChildElement& child : kPartitionChildElements) {
    partition.push_back(child.spelling);
    if (child.IsBlockWrapper()) wrappers.push_back(child.ElementName());
  }
  all.push_back({"Partition", partition});
  for (std::string_view wrapper : wrappers) all.push_back({wrapper, partition});

  // The three health-monitor tables accept the same error-action children.
  for (std::string_view table : {"ModuleHMTable", "MultiPartitionHMTable", "PartitionHMTable"}) {
    all.push_back({table, Join({ListOf(kErrorActionSpellings)})});
  }
  all.push_back({"HM_Error_Descriptions", Join({ListOf(kErrorDescriptionSpellings)})});
  all.push_back(
      {"CoreAGLockPriorityTable", Join({ListOf(kCoreAGTextEntrySpellings), ListOf(kCoreAGCoreEntrySpellings)})});
  all.push_back({"Partition_Memory", Join({ListOf(kPartitionMemoryChildren)})});
  all.push_back({"Memory_Blocks", Join({ListOf(kMemoryBlocksChildren)})});
  all.push_back({"Module_Schedule", Join({ListOf(kSubScheduleSpellings), ListOf(kPartitionScheduleSpellings)})});
  all.push_back({"Module_Sub_Schedule", Join({ListOf(kPartitionScheduleSpellings)})});
  all.push_back({"Partition_Schedule",
                 Join({ListOf(kWindowSpellings), ListOf(kCoreAffinitiesSpellings), ListOf(kSharedScheduleSpellings)})});
  all.push_back({"Window_Schedule", Join({ListOf(kWindowUserDataSpellings)})});
  all.push_back({"CoreAffinities", Join({ListOf(kCoreAffinitySpellings)})});
  all.push_back({"ConnectionTable", Join({ListOf(kChannelSpellings)})});
  all.push_back({"Channel", Join({ListOf(kSourceSpellings), ListOf(kDestinationSpellings)})});
  // Both channel ends accept standard and pseudo-partition spellings alike.
  for (std::string_view end : {"Source", "Destination"}) {
    all.push_back({end, Join({ListOf(kStandardPartitionSpellings), ListOf(kPseudoPartitionSpellings)})});
  }
  return all;
}

}  // namespace

const std::vector<ElementChildren>& ChildrenOfElements() {
  // Built once on the first call; C++11 makes this static's initialisation thread-safe.
  static const std::vector<ElementChildren> all = Build();
  return all;
}

}  // namespace cfgxlate
