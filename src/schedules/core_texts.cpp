/*
 * Turns a Core text into a sorted list of core numbers below number_of_cores, with no duplicates,
 * expanding "all" to every core.
 */
#include "schedules/core_texts.h"

#include <algorithm>
#include <cctype>

#include "util/text.h"

namespace cfgxlate {

std::vector<int32_t> CoresOf(const std::string& core_text, int32_t number_of_cores) {
  std::vector<int32_t> cores;
  if (EqualsIgnoreCase(core_text, "all")) {
    for (int32_t core = 0; core < number_of_cores; ++core) cores.push_back(core);
    return cores;
  }
  size_t begin = 0;
  for (;;) {
    const size_t end = std::min(core_text.find(',', begin), core_text.size());
    // As the core-list reader reads an item: digits only, an empty item is 0.
    int64_t value = 0;
    bool valid = true;
    for (size_t i = begin; i < end; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(core_text[i]))) valid = false;
      // The value stops growing once past INT32_MAX, so the int64 cannot overflow. Such a value is
      // then at least number_of_cores, and the item is dropped.
      if (valid && value <= INT32_MAX) value = value * 10 + (core_text[i] - '0');
    }
    // Example with 4 cores: "2,,9,x" keeps 2 and 0 (the empty item) and drops 9 and x, giving 0,
    // 2.
    if (valid && value < number_of_cores) cores.push_back(static_cast<int32_t>(value));
    if (end == core_text.size()) break;
    begin = end + 1;
  }
  std::sort(cores.begin(), cores.end());
  cores.erase(std::unique(cores.begin(), cores.end()), cores.end());
  return cores;
}

}  // namespace cfgxlate
