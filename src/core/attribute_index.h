// Where the attributes of a tag line start and end, so that the several
// lookups a handler makes on one line scan it once. The reader's attribute
// lookups (reader/attribute_index.h) build and read it; it is kept here so
// that the Reporter, which every lookup is given, can own it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cfgxlate {

// One attribute, as offsets into the tag line.
struct IndexedAttribute {
  uint32_t Gap;         // first of the blanks the scan skips before the name
  uint32_t Name;        // the name's first character
  uint32_t NameLength;  // up to a blank, "=" or the end of the text
  uint32_t Value;       // the value's first character, after the opening quote
};

struct AttributeIndex {
  bool Valid = false;
  std::string Line;  // the indexed tag line, to recognise it by
  // False when the tag ends within the element name: no attributes at all.
  bool HasAttributes = false;
  // The well-formed attributes in line order, then one more entry for where
  // the scan stopped: its Gap and Name bound the last blanks, Name is the tag
  // end or the name of the attribute that is not well-formed.
  std::vector<IndexedAttribute> Entries;
  bool Broken = false;  // the scan stopped at an attribute that is not well-formed
};

}  // namespace cfgxlate
