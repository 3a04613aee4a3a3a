// A partition's memory pool and the page-rounded lengths of the kernel's
// memory regions, as the generators work them out: the pool units of the
// object tables, the calculated pool size, the pool and stack lengths the
// integrate file writes. Pure functions of the model, so that a check may
// know them before any output is written, and the generators give the same.
#pragma once

#include <cstdint>

#include "model/partitions.h"
#include "model/settings.h"

namespace cfgxlate {

// value rounded up to a multiple of the page size, in 32-bit arithmetic.
inline uint32_t PageRound(const ModuleSettings& settings, uint32_t value) {
  const uint32_t page = static_cast<uint32_t>(settings.PageSize);
  return ((value + page - 1) / page) * page;
}

// A stack length: the size plus a 500-byte margin, page-rounded.
inline uint32_t StackRound(const ModuleSettings& settings, uint32_t size) { return PageRound(settings, size + 500); }

// The pool units the object tables give a partition: what PoolUnits holds
// once its table is written (it starts at 0).
uint32_t TablePoolUnits(const ModuleSettings& settings, const PartitionRecord& partition);

// The pool size calculated from the partition's processes and tasks and
// the pool units of its table (32-bit, as the integrate file works it out).
uint32_t CalculatedPoolSize(const ModuleSettings& settings, const PartitionRecord& partition, uint32_t table_units);

// Whether the pool size is the calculated one: MemoryPoolSize -1, or 0
// with a MemoryPoolPhysicalAddress.
bool PoolSizeIsCalculated(const PartitionRecord& partition);

// The Length the integrate file gives the kernel region of the partition's
// pool: the size after the pool-size check, page-rounded in 32 bits.
uint32_t MemoryPoolLength(const ModuleSettings& settings, const PartitionRecord& partition);

}  // namespace cfgxlate
