#include "memory_check/memory_findings.h"

#include <utility>

namespace cfgxlate {

void AddMemoryFinding(MemorySink& found, const Placement& at, std::string text, const Placement* other) {
  MemoryFinding& finding = found.Add(*at.spot, std::move(text), other != nullptr ? other->spot : nullptr);
  finding.placements[0] = &at;
  finding.placements[1] = other;
}

}  // namespace cfgxlate
