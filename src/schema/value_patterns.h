// The XML Schema simple type of each kind of attribute value the reader
// tells apart: a name, a line of text, and a pattern of exactly the texts
// the reader takes (where a pattern can say it).
#pragma once

#include <string>
#include <vector>

#include "reader/vocabulary_table.h"

namespace cfgxlate {

struct ValueType {
  ValueKind kind;
  std::string name;  // empty for plain text (xs:string)
  std::string doc;
  std::string pattern;
};

// One entry per kind but kText, in the order the schema lists them.
const std::vector<ValueType>& ValueTypes();

const ValueType* FindValueType(ValueKind kind);

// A pattern of the decimal texts of the numbers 0..`largest` (digits only),
// leading zeros allowed.
std::string DecimalUpTo(const std::string& largest);

// `word` with each letter matching either case.
std::string AnyCase(const std::string& word);

}  // namespace cfgxlate
