/*
 * Sorts ports by the transfer mode of their channel and derives per-partition numbering facts from
 * them. These are where automatic object numbers start, the pool units a table header takes, and
 * the numbers a port task claims when plain channels exist.
 */
#include "allocation/number_walk.h"

#include <algorithm>

namespace cfgxlate {

// A null channel gives kNone; any mode other than procedure or shared memory counts as plain.
PortChannel ChannelOf(const PortRecord& port) {
  if (port.Channel == nullptr) return PortChannel::kNone;
  switch (port.Channel->TransferMode) {
    case kProcedureTransfer:
      return PortChannel::kProcedure;
    case kSharedMemoryTransfer:
      return PortChannel::kSharedMemory;
    default:
      return PortChannel::kPlain;
  }
}

bool HasPlainChannelPort(const PartitionRecord& partition) {
  const auto plain = [](const PortRecord& port) { return ChannelOf(port) == PortChannel::kPlain; };
  return std::any_of(partition.SamplingPorts.begin(), partition.SamplingPorts.end(), plain) ||
         std::any_of(partition.QueuingPorts.begin(), partition.QueuingPorts.end(), plain);
}

int64_t FirstAutomaticNumber(const ModuleSettings& settings, const PartitionRecord& partition) {
  return partition.KernelPartition != 0 ? settings.NextKernelObject : settings.FirstVirtualUserObject;
}

// Gives 16 units only when NoObjects is zero.
uint32_t TableHeaderPoolUnits(const PartitionRecord& partition) { return partition.NoObjects == 0 ? 16 : 0; }

// Without a plain-channel port, it returns 0 and touches neither the cursor nor the units.
// Otherwise it adds 4 units, takes two numbers and returns the cursor's result plus one, so 40
// gives 41.
int32_t NumberPortTask(const PartitionRecord& partition, NumberCursor& numbers, uint32_t& units) {
  if (!HasPlainChannelPort(partition)) return 0;
  units += 4;
  return static_cast<int32_t>(numbers.Allocate(2) + 1);
}

}  // namespace cfgxlate
