/*
 * Writes byte arrays as assembler .byte lines of four comma-separated values, using the column
 * count to choose between a comma and a new line.
 */
#include "gen/objtables/byte_array_packing.h"

#include <cstdint>

#include "util/format.h"
#include "util/text.h"

namespace cfgxlate {

void BytePacker::Add(TextBuffer& out, int value) {
  if (column_ == 0) {
    out += "\t.byte\t";
    column_ = 1;
  } else if (column_ == 4) {
    out += "\n\t.byte\t";
    column_ = 1;
  } else {
    out += ",";
    ++column_;
  }
  // Each value is cut to a signed byte, so 200 is written as -56.
  APPEND_FORMAT(out, "%d", static_cast<int>(static_cast<int8_t>(value)));
}

void BytePacker::Finish(TextBuffer& out) const {
  if (column_ > 0) {
    // A line holding one value is padded with ",0,0,0".
    for (int missing = 4 - column_; missing > 0; --missing) out += ",0";
  }
  out += "\n";
}

}  // namespace cfgxlate
