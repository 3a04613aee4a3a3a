// The automatic numbering of one partition's objects, step by step in the
// order the object tables number them, with the pool units each step
// costs. Written once for two readers: the object tables, which store the
// numbers and write the entries, and whatever must know a partition's pool
// before any output is written (pool_size.h), which only counts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "allocation/object_numbers.h"
#include "model/channels.h"
#include "model/partitions.h"
#include "model/settings.h"

namespace cfgxlate {

// The kind of channel a port is on; kNone for a port without one.
enum class PortChannel { kNone, kProcedure, kSharedMemory, kPlain };

PortChannel ChannelOf(const PortRecord& port);

// Whether a port of the partition is on a plain kernel channel, which needs
// the partition's port task.
bool HasPlainChannelPort(const PartitionRecord& partition);

// Where the automatic numbering of a partition starts.
int64_t FirstAutomaticNumber(const ModuleSettings& settings, const PartitionRecord& partition);

// The pool units a partition's table costs before its objects: its own
// entries, in an ARINC 653 partition.
uint32_t TableHeaderPoolUnits(const PartitionRecord& partition);

// Numbers the port task of a partition with a port on a plain channel: the
// second of two free numbers, adding its pool units to `units`. 0, and
// nothing taken, for a partition without one.
int32_t NumberPortTask(const PartitionRecord& partition, NumberCursor& numbers, uint32_t& units);

// The lists in numbering order, as the walk announces them.
enum class ObjectList {
  kProcesses,
  kTasks,
  kSamplingPorts,
  kQueuingPorts,
  kConnections,
  kIODevices,
  kSemaphores,
  kLinks,
  kClocks,
  kMemoryRegions,
  kHMLinks
};

// Steps that only count: for the pool units alone.
struct CountOnly {
  void List(ObjectList /*list*/, size_t /*size*/) {}
  template <typename Record>
  void Numbered(Record& /*record*/, int64_t /*number*/) {}
  template <typename Port>
  void Numbered(Port& /*port*/, PortChannel /*on*/, int64_t /*number*/, int /*destinations*/) {}
};

namespace number_walk {

template <typename Record>
int64_t ExplicitOrNext(const Record& record, NumberCursor& numbers) {
  return record.ObjectNumber != -1 ? record.ObjectNumber : numbers.Allocate(1);
}

// Lists whose objects take their own number or the next free one.
template <typename List, typename Steps>
void WalkSimple(List& records, ObjectList list, NumberCursor& numbers, Steps& steps) {
  steps.List(list, records.size());
  for (auto& record : records) steps.Numbered(record, ExplicitOrNext(record, numbers));
}

template <typename Partition, typename Steps>
uint32_t WalkPorts(Partition& partition, NumberCursor& numbers, Steps& steps) {
  uint32_t units = 0;
  bool large_plain_message = false;
  steps.List(ObjectList::kSamplingPorts, partition.SamplingPorts.size());
  for (auto& port : partition.SamplingPorts) {
    const bool source = port.Direction == kSourcePort;
    const int destinations =
        port.Channel != nullptr && source ? static_cast<int>(port.Channel->Destinations.size()) : 0;
    const PortChannel on = ChannelOf(port);
    int64_t number = 0;
    if (on == PortChannel::kSharedMemory) {
      // One number per destination, all free (a source without destinations
      // still needs one free number).
      const int64_t count = source ? destinations : 1;
      number = numbers.taken.FindFreeObjectNumbers(numbers.cursor, count > 0 ? count : 1);
      numbers.cursor = number + count;
      units += static_cast<uint32_t>(count);
    } else if (on == PortChannel::kPlain) {
      number = numbers.Allocate(source ? destinations : 1);
      units += source ? 4 * static_cast<uint32_t>(destinations) : 2;
    }
    large_plain_message = large_plain_message || (on == PortChannel::kPlain && port.MaxMessageSize > 1024);
    steps.Numbered(port, on, number, destinations);
  }
  steps.List(ObjectList::kQueuingPorts, partition.QueuingPorts.size());
  for (auto& port : partition.QueuingPorts) {
    const PortChannel on = ChannelOf(port);
    int64_t number = 0;
    if (on == PortChannel::kSharedMemory) {
      number = numbers.Allocate(3);
      units += 3;
    } else if (on == PortChannel::kPlain) {
      number = numbers.Allocate(1);
      units += 2 * static_cast<uint32_t>(port.MaxNbMessages);
    }
    large_plain_message = large_plain_message || (on == PortChannel::kPlain && port.MaxMessageSize > 1024);
    steps.Numbered(port, on, number, 0);
  }
  // A message of more than 1024 bytes on a plain channel costs one more.
  if (large_plain_message) units += 1;
  return units;
}

}  // namespace number_walk

// Walks the objects of `partition` (a PartitionRecord, const or not) in
// numbering order, taking numbers from `numbers`. `steps` hears of each
// list walked before its objects, steps.List(list, size), and of each
// object with the number it gets, steps.Numbered(object, number), or for
// ports steps.Numbered(port, channel, number, destinations) (the number is
// 0 for a port without a channel or on a procedure channel, which numbers
// it otherwise). Returns the pool units of the objects.
template <typename Partition, typename Steps>
uint32_t WalkObjectNumbers(const ModuleSettings& settings, Partition& partition, NumberCursor& numbers, Steps& steps) {
  using number_walk::WalkSimple;
  uint32_t units = 0;
  const bool arinc = partition.NoObjects == 0;
  if (arinc) {
    steps.List(ObjectList::kProcesses, partition.Processes.size());
    for (auto& process : partition.Processes) {
      // The number below a process's own is its stack region's, so both
      // must be free.
      const int64_t number = ProcessTakesTwoNumbers(process) ? numbers.Allocate(2) + 1 : numbers.Allocate(1);
      units += 16;
      steps.Numbered(process, number);
    }
  }
  steps.List(ObjectList::kTasks, partition.Tasks.size());
  for (auto& task : partition.Tasks) {
    int64_t number = 0;
    if (task.ObjectNumber != -1) {
      number = task.ObjectNumber;
    } else if (partition.NoObjects != 0 && task.Name == "Initial") {
      number = 0;
    } else {
      number = TaskTakesTwoNumbers(task) ? numbers.Allocate(2) + 1 : numbers.Allocate(1);
    }
    steps.Numbered(task, number);
  }
  if (arinc || settings.PortsInNonArincPartitions != 0 || partition.ARINC653Ports != 0) {
    units += number_walk::WalkPorts(partition, numbers, steps);
  }
  WalkSimple(partition.Connections, ObjectList::kConnections, numbers, steps);
  WalkSimple(partition.IODevices, ObjectList::kIODevices, numbers, steps);
  WalkSimple(partition.Semaphores, ObjectList::kSemaphores, numbers, steps);
  WalkSimple(partition.Links, ObjectList::kLinks, numbers, steps);
  WalkSimple(partition.Clocks, ObjectList::kClocks, numbers, steps);
  WalkSimple(partition.MemoryRegions, ObjectList::kMemoryRegions, numbers, steps);
  steps.List(ObjectList::kHMLinks, partition.HMLinks.size());
  for (auto& link : partition.HMLinks) steps.Numbered(link, numbers.Allocate(1));
  return units;
}

}  // namespace cfgxlate
