// What the memory check found: each finding names the placement it is
// reported at and, for a pair, the other one, which the memory map marks.
#pragma once

#include <vector>

#include "checks/finding.h"
#include "memory_check/placements.h"

namespace cfgxlate {

struct MemoryFinding : Finding {
  const Placement* placements[2] = {nullptr, nullptr};  // reported at, other
};

using MemoryFindings = std::vector<MemoryFinding>;
using MemorySink = FindingSink<MemoryFinding>;

// Adds a finding at `at` about `at` and, for a pair, `other`, read earlier.
void AddMemoryFinding(MemorySink& found, const Placement& at, const std::string& text,
                      const Placement* other = nullptr);

}  // namespace cfgxlate
