// The Access (or AccessRights) value of a memory region or block: access
// keywords joined by single underscores, each optionally "=true"/"=false".
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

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
const std::vector<AccessKeyword>& AccessKeywords();

// Sets the given and value bits of every keyword in `value` (the position
// after the opening quote); fatal on anything that is not such a keyword.
// Each keyword as the reader matches it (letter case aside), with the
// suffix it may carry ("_Only" after "Read"), or an empty one.
std::vector<std::pair<std::string_view, std::string_view>> AccessKeywordSpellings();

void ParseMemoryAccess(TranslationContext& ctx, MemoryRegionRecord& region, const char* value, const char* tag_line);

}  // namespace cfgxlate
