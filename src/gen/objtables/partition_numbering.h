// Object numbers for one partition's objects, stored into the model, and the
// table entries that go with them.
#pragma once

#include <cstdint>
#include <vector>

#include "allocation/object_numbers.h"
#include "core/context.h"
#include "gen/objtables/object_entries.h"

namespace cfgxlate {

// State that lasts for the whole run.
struct ObjectTablesRun {
  // Procedure ports count down from here across all partitions.
  int32_t ProcedureCounter = 0xFFFF;
};

// The numbering of one partition, and the table entries that go with it.
struct PartitionNumbering : NumberCursor {
  using NumberCursor::NumberCursor;

  std::vector<ObjectEntry> entries;  // insertion order
};

// Numbers every object of the partition in the documented kind order,
// collects the entries, verbose lines as it goes; returns the pool units
// of the objects.
uint32_t NumberPartitionObjects(TranslationContext& ctx, ObjectTablesRun& run, PartitionRecord& partition,
                                PartitionNumbering& numbering);

}  // namespace cfgxlate
