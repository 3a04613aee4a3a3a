// The elements a <Partition takes as children, as data: each spelling as its
// tag line begins, and the handler that reads it. A block wrapper
// (<MemoryRegions>, <PartitionPorts>, <PartitionPort>) has no handler: its
// start and end tag lines are passed over, so whatever stands inside it is
// read as a child of the partition.
#pragma once

#include <string_view>

#include "core/context.h"
#include "partitions/devices_semaphores_clocks.h"
#include "partitions/links.h"
#include "partitions/memory_regions.h"
#include "partitions/partition_children.h"
#include "partitions/partition_objects.h"
#include "partitions/ports.h"

namespace cfgxlate {

using PartitionChildHandler = void (*)(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

struct PartitionChildElement {
  // "<", the element name, then " " (an element read by its handler) or ">"
  // (a block wrapper's start tag).
  std::string_view spelling;
  PartitionChildHandler handler;  // nullptr for a block wrapper

  constexpr bool IsBlockWrapper() const { return handler == nullptr; }
  constexpr std::string_view ElementName() const { return spelling.substr(1, spelling.size() - 2); }
};

// The spellings of one element stand next to each other and share a
// handler. No spelling begins another, so the order never decides.
inline constexpr PartitionChildElement kPartitionChildElements[] = {
    {"<PartitionHMRef ", ReadPartitionHMRef},
    {"<FileSystemPermissions ", ReadFileSystemPermissions},
    {"<File_System_Permissions ", ReadFileSystemPermissions},
    {"<PartitionPeriodicity ", ReadPartitionPeriodicity},
    {"<Partition_Periodicity ", ReadPartitionPeriodicity},
    {"<IODevice ", ReadIODevice},
    {"<Semaphore ", ReadSemaphore},
    {"<Clock ", ReadClock},
    {"<Link ", ReadLink},
    {"<AddressSpace ", ReadLink},
    {"<Process ", ReadProcess},
    {"<Task ", ReadTask},
    {"<Sampling_Port ", ReadSamplingPort},
    {"<SamplingPort ", ReadSamplingPort},
    {"<Queuing_Port ", ReadQueuingPort},
    {"<QueuingPort ", ReadQueuingPort},
    {"<Connection ", ReadConnection},
    {"<Partition_HM_Link ", ReadPartitionHMLink},
    {"<PartitionHMLink ", ReadPartitionHMLink},
    {"<Memory_Requirements ", ReadMemoryRegion},
    {"<MemoryRequirements ", ReadMemoryRegion},
    {"<Memory_Region ", ReadMemoryRegion},
    {"<MemoryRegion ", ReadMemoryRegion},
    {"<MemoryRegions>", nullptr},
    {"<PartitionPorts>", nullptr},
    {"<PartitionPort>", nullptr},
};

// The entry whose spelling begins `tag_line`, or whose block wrapper it
// closes ("</MemoryRegions>"); nullptr when none does.
const PartitionChildElement* FindPartitionChild(std::string_view tag_line);

}  // namespace cfgxlate
