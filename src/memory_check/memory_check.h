// The memory check of --check-memory: after reading and before any output,
// looks at the module's space partitioning as a whole: the physical and
// virtual placements of every partition, at the page granularity the
// memory management unit enforces.
#pragma once

#include <vector>

#include "core/context.h"
#include "memory_check/memory_findings.h"

namespace cfgxlate {

// Finds, reports and returns the findings, by the reading order of the tag
// each is reported at, then rule order, then the other tag's reading order.
// With --check-memory=error every finding is an error (the caller ends the
// run when there is any: FindingsEndRun).
MemoryFindings RunMemoryCheck(TranslationContext& ctx, const std::vector<Placement>& placements);

// The findings alone, unreported.
MemoryFindings FindMemoryFaults(const TranslationContext& ctx, const std::vector<Placement>& placements);

}  // namespace cfgxlate
