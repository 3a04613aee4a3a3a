// The Access (or AccessRights) value of a memory region or block: access
// keywords joined by single underscores, each optionally "=true"/"=false".
#pragma once

#include <array>
#include <cstdint>

#include "core/context.h"

namespace cfgxlate {

// One access keyword and the bits of the region record it sets.
struct AccessKeyword {
  const char* word;
  uint8_t MemoryRegionRecord::*byte;
  uint8_t value_bit;
  uint8_t given_bit;
  const char* message;
  const char* other_spelling_suffix;  // Read_Only means Read
};

// Every access keyword, in the order they are tried at each position.
const std::array<AccessKeyword, 11>& AccessKeywords();

// Sets the given and value bits of every keyword in `value` (the position
// after the opening quote); fatal on anything that is not such a keyword.
void ParseMemoryAccess(TranslationContext& ctx, MemoryRegionRecord& region, const char* value, const char* tag_line);

}  // namespace cfgxlate
