#include "allocation/pool_size.h"

#include "allocation/number_walk.h"

namespace cfgxlate {

uint32_t TablePoolUnits(const ModuleSettings& settings, const PartitionRecord& partition) {
  // The steps of the object tables, in their order, counting only.
  NumberCursor numbers(partition, FirstAutomaticNumber(settings, partition));
  uint32_t units = TableHeaderPoolUnits(partition);
  NumberPortTask(partition, numbers, units);
  CountOnly count;
  units += WalkObjectNumbers(settings, partition, numbers, count);
  return units + static_cast<uint32_t>(numbers.cursor);
}

uint32_t CalculatedPoolSize(const ModuleSettings& settings, const PartitionRecord& partition, uint32_t table_units) {
  const uint32_t threads = static_cast<uint32_t>(partition.Processes.size() + partition.Tasks.size());
  // A page per process and task and five more, and a page per 64 units;
  // each process and task costs two units.
  const uint32_t units = 5 + threads + (table_units + 2 * threads + 63) / 64;
  return static_cast<uint32_t>(settings.PageSize) * units;
}

bool PoolSizeIsCalculated(const PartitionRecord& partition) {
  return partition.MemoryPoolSize == -1 || (partition.MemoryPoolPhysicalAddress != 0 && partition.MemoryPoolSize == 0);
}

uint32_t MemoryPoolLength(const ModuleSettings& settings, const PartitionRecord& partition) {
  const uint32_t size = PoolSizeIsCalculated(partition)
                            ? CalculatedPoolSize(settings, partition, TablePoolUnits(settings, partition))
                            : static_cast<uint32_t>(partition.MemoryPoolSize);
  return PageRound(settings, size);
}

}  // namespace cfgxlate
