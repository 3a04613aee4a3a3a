/*
 * For every partition with a memory pool size or pool address, compares the pool size with the
 * size calculated from its pool units. A pool left to calculation takes the calculated size, and a
 * smaller explicit size draws a warning. In both cases PoolUnits then grows by two for each
 * process and task. This must run before the kernel objects are written, because they size the
 * pool region from MemoryPoolSize.
 */
#include "gen/integrate/memory_pool.h"

#include <string>

#include "allocation/pool_size.h"
#include "core/diagnostics.h"

namespace cfgxlate {

namespace {

void CheckMemoryPool(TranslationContext& ctx, PartitionRecord& p) {
  // The calculation uses PoolUnits as it stands before the increase below. For example, 10 units
  // in a partition with 3 processes and 2 tasks are calculated from 10, and PoolUnits then becomes
  // 20.
  const uint32_t calculated = CalculatedPoolSize(ctx.settings, p, static_cast<uint32_t>(p.PoolUnits));
  const size_t threads = p.Processes.size() + p.Tasks.size();
  p.PoolUnits = static_cast<int32_t>(static_cast<uint32_t>(p.PoolUnits) + 2 * static_cast<uint32_t>(threads));

  if (PoolSizeIsCalculated(p)) {
    p.MemoryPoolSize = static_cast<int32_t>(calculated);
  } else if (static_cast<uint32_t>(p.MemoryPoolSize) < calculated) {
    // Reported against the partition's definition, not the end of input.
    const int32_t line = ctx.reader.LineNumber;
    ctx.reader.LineNumber = p.DefinitionLine;
    const std::string specified = std::to_string(static_cast<uint32_t>(p.MemoryPoolSize));
    const std::string wanted = std::to_string(calculated);
    Warning(ctx, "Specified MemoryPoolSize value less than calculated:", specified.c_str(), wanted.c_str());
    // Restores the reader's line so that later diagnostics report the input position again, not
    // the partition's definition.
    ctx.reader.LineNumber = line;
  }
}

}  // namespace

void CheckMemoryPools(TranslationContext& ctx) {
  for (PartitionRecord& partition : ctx.model.partitions.Partitions) {
    if (partition.MemoryPoolSize != 0 || partition.MemoryPoolPhysicalAddress != 0) CheckMemoryPool(ctx, partition);
  }
}

}  // namespace cfgxlate
