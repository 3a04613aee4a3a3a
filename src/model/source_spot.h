// Where a tag of the configuration was read: its line (the line on which the
// tag ends, as messages count lines), the file it was read from, its place in
// the reading order, and the tag line itself. Checks that run after reading
// name these tags as the reader would have named them.
#pragma once

#include <cstdint>
#include <string>

namespace cfgxlate {

// Where an object's tag was read, kept on every object record: the line
// (counted as for SourceSpot) and the file's index into the reader's list
// of opened files. Two numbers, since a large module holds hundreds of
// thousands of objects.
struct SourceLine {
  int32_t Line = 0;
  int32_t FileIndex = -1;  // -1: not recorded
};

struct SourceSpot {
  int32_t Line = 0;
  int32_t FileIndex = -1;  // into the reader's list of opened files
  int64_t Order = -1;      // -1: not recorded
  std::string TagLine;

  bool Given() const { return Order >= 0; }
};

}  // namespace cfgxlate
