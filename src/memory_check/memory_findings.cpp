#include "memory_check/memory_findings.h"

#include <cctype>

#include "memory_check/memory_phrases.h"

namespace cfgxlate {

void AddMemoryFinding(MemorySink& found, const Placement& at, const std::string& text, const Placement* other) {
  // The log gives the other placement's tag the words that name it there:
  // "Region frame_buffer of Display at 0x1000-0x1fff".
  std::string other_text;
  if (other != nullptr) {
    other_text = PlacementAt(*other);
    other_text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(other_text[0])));
  }
  MemoryFinding& finding = found.Add(*at.spot, text, other != nullptr ? other->spot : nullptr, other_text);
  finding.placements[0] = &at;
  finding.placements[1] = other;
}

}  // namespace cfgxlate
