#include "util/wide_product.h"

namespace cfgxlate {

WideProduct Multiply(uint64_t a, uint64_t b) {
  const uint64_t a_low = a & 0xFFFFFFFFu;
  const uint64_t a_high = a >> 32;
  const uint64_t b_low = b & 0xFFFFFFFFu;
  const uint64_t b_high = b >> 32;
  const uint64_t low_low = a_low * b_low;
  const uint64_t high_low = a_high * b_low;
  const uint64_t low_high = a_low * b_high;
  // The middle column with the carry out of the low one; below 3 * 2^32.
  const uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFFu) + (low_high & 0xFFFFFFFFu);
  return {a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFFu)};
}

bool ProductAtMost(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
  const WideProduct left = Multiply(a, b);
  const WideProduct right = Multiply(c, d);
  return left.high != right.high ? left.high < right.high : left.low <= right.low;
}

uint64_t MultiplyDivideRounded(uint64_t a, uint64_t b, uint64_t c) {
  const WideProduct product = Multiply(a, b);
  // Long division, one bit at a time; the remainder stays below c.
  uint64_t quotient = 0;
  uint64_t remainder = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const uint64_t next = bit >= 64 ? (product.high >> (bit - 64)) & 1u : (product.low >> bit) & 1u;
    const bool carry = (remainder >> 63) != 0;  // 2 * remainder reaches 2^64, so it is at least c
    remainder = (remainder << 1) | next;
    quotient <<= 1;
    if (carry || remainder >= c) {
      remainder -= c;
      quotient |= 1u;
    }
  }
  const uint64_t rest = c - remainder;  // remainder / c against one half
  if (remainder > rest || (remainder == rest && (quotient & 1u) != 0)) ++quotient;
  return quotient;
}

}  // namespace cfgxlate
