// The spellings of the child elements an element handler takes, as data the
// handler matches its tag lines against and the schema writer reads: each
// as the tag line begins, "<" and the name, then " " when the name must end
// there, or nothing when any tag line beginning so is taken.
#pragma once

#include <cstddef>
#include <string_view>

namespace cfgxlate {

struct SpellingList {
  const std::string_view* first;
  size_t count;

  constexpr const std::string_view* begin() const { return first; }
  constexpr const std::string_view* end() const { return first + count; }
};

template <size_t N>
constexpr SpellingList ListOf(const std::string_view (&spellings)[N]) {
  return {spellings, N};
}

// True when `tag_line` begins with one of the spellings.
inline bool BeginsWithSpelling(std::string_view tag_line, SpellingList spellings) {
  for (std::string_view spelling : spellings) {
    if (tag_line.substr(0, spelling.size()) == spelling) return true;
  }
  return false;
}

// The element name of a spelling: without "<" and a closing " " or ">".
constexpr std::string_view SpelledName(std::string_view spelling) {
  spelling.remove_prefix(1);
  if (!spelling.empty() && (spelling.back() == ' ' || spelling.back() == '>')) spelling.remove_suffix(1);
  return spelling;
}

}  // namespace cfgxlate
