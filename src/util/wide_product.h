// Products of two 64-bit numbers kept whole, for scaling by a ratio without
// floating point: the picture places times this way, to the nanosecond.
#pragma once

#include <cstdint>

namespace cfgxlate {

struct WideProduct {
  uint64_t high = 0;
  uint64_t low = 0;
};

WideProduct Multiply(uint64_t a, uint64_t b);

// a * b <= c * d.
bool ProductAtMost(uint64_t a, uint64_t b, uint64_t c, uint64_t d);

// a * b / c rounded to the nearest, halves to even, as printf rounds an
// exact value. `c` is not 0 and the quotient fits 64 bits.
uint64_t MultiplyDivideRounded(uint64_t a, uint64_t b, uint64_t c);

}  // namespace cfgxlate
