// The keywords an element handler matches an attribute value against, as
// data the handler tests in order and the schema writer reads: each word
// with the value it stands for. How a word matches (whole value or
// beginning, letter case) is the handler's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cfgxlate {

struct KeywordValue {
  const char* word;
  int32_t value;
};

// The first row, in table order, whose word `matches` says the value has;
// nullptr when none.
template <size_t N, typename Match>
const KeywordValue* FindKeyword(const KeywordValue (&table)[N], Match matches) {
  for (const KeywordValue& row : table) {
    if (matches(row.word)) return &row;
  }
  return nullptr;
}

// The word a stored value is written back as: that of the first row with
// the value (a table lists the preferred spelling first); nullptr when none.
template <size_t N>
constexpr const char* KeywordOf(const KeywordValue (&table)[N], int32_t value) {
  for (const KeywordValue& row : table) {
    if (row.value == value) return row.word;
  }
  return nullptr;
}

}  // namespace cfgxlate
