#include "memory_check/memory_findings.h"

namespace cfgxlate {

void AddMemoryFinding(MemorySink& found, const Placement& at, const std::string& text, const Placement* other) {
  MemoryFinding& finding = found.Add(*at.spot, text, other != nullptr ? other->spot : nullptr);
  finding.placements[0] = &at;
  finding.placements[1] = other;
}

}  // namespace cfgxlate
