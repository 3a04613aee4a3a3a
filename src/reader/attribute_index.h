// Attribute lookups on a tag line: the documented scan, and the same answers
// through an index of the line's attributes built on its first lookup.
#pragma once

#include <cstddef>
#include <string>

#include "core/context.h"
#include "core/reporter.h"

namespace cfgxlate {

// Skips the word at `p` (the element name, or the rest of a value), then
// scans the attributes that follow for the first whose name is exactly
// `name` (`name_length` characters) or, with `suffix` given, begins with it
// (the rest of the name goes to `suffix`). An attribute scanned on the way
// that is not well-formed is fatal, quoting `tag_line`.
const char* ScanAttributes(Reporter& report, const char* tag_line, const char* p, const char* name, size_t name_length,
                           std::string* suffix);

// The same answer, message and all, as ScanAttributes from `from`, which
// lies inside `tag_line`; the index of the reader's state serves it when it
// can, and is built anew when it holds another line.
const char* LookUpAttribute(TranslationContext& ctx, const char* tag_line, const char* from, const char* name,
                            size_t name_length, std::string* suffix);

}  // namespace cfgxlate
