/*
 * Converts seconds text to nanoseconds using only integer arithmetic, and converts nanoseconds
 * back to exact millisecond text. The parser builds whole seconds and up to nine decimals in
 * unsigned counters and checks the int64 limit at each step. The formatters split nanoseconds into
 * whole milliseconds and a six-digit remainder, and add the sign separately.
 */
#include "schedules/exact_times.h"

#include <cinttypes>

#include "util/text.h"

namespace cfgxlate {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ExactSecondsToNanoseconds(const std::string& text, int64_t* nanoseconds) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  constexpr uint64_t kLimit = static_cast<uint64_t>(INT64_MAX);
  constexpr uint64_t kPerSecond = 1000000000u;
  uint64_t seconds = 0;
  bool any_digit = false;
  for (; i < n && IsDigit(text[i]); ++i) {
    any_digit = true;
    seconds = seconds * 10 + static_cast<uint64_t>(text[i] - '0');
    // Stopping once seconds exceeds INT64_MAX / 10^9 keeps seconds * 10^9 in the total from
    // wrapping.
    if (seconds > kLimit / kPerSecond) return false;
  }
  uint64_t fraction = 0;  // nanoseconds
  // scale is the nanosecond weight of the next decimal, so "0.25" adds 2*10^8 + 5*10^7 =
  // 250000000. After the ninth decimal it is 0.
  uint64_t scale = kPerSecond / 10;
  bool round_up = false;
  if (i < n && text[i] == '.') {
    ++i;
    bool tenth_seen = false;
    for (; i < n && IsDigit(text[i]); ++i) {
      any_digit = true;
      const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
      if (scale > 0) {
        fraction += digit * scale;
        scale /= 10;
      } else if (!tenth_seen) {
        // Only the first digit past the nanosecond decides the rounding.
        round_up = digit >= 5;
        tenth_seen = true;
      }
    }
  }
  while (i < n && IsBlank(text[i])) ++i;
  if (!any_digit || i != n) return false;
  // Example: "0.0000000015" gives a fraction of 1, and the tenth decimal 5 sets round_up, so the
  // total is 2.
  const uint64_t total = seconds * kPerSecond + fraction + (round_up ? 1 : 0);
  if (total > kLimit) return false;
  *nanoseconds = static_cast<int64_t>(total);
  return true;
}

std::string ExactMilliseconds(uint64_t nanoseconds) {
  std::string text = Format("%" PRIu64, nanoseconds / 1000000u);
  const uint64_t rest = nanoseconds % 1000000u;
  if (rest == 0) return text;
  // Zero padding keeps the inner zeros: 2000500 ns gives "2" and "000500", which is trimmed to
  // "2.0005".
  std::string digits = Format("%06" PRIu64, rest);
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

std::string Milliseconds(int64_t nanoseconds) {
  // The magnitude as unsigned, so that the lowest int64 has one too.
  if (nanoseconds >= 0) return ExactMilliseconds(static_cast<uint64_t>(nanoseconds));
  // ~x + 1 negates in unsigned arithmetic, so INT64_MIN gives 2^63 without signed overflow.
  return "-" + ExactMilliseconds(~static_cast<uint64_t>(nanoseconds) + 1);
}

}  // namespace cfgxlate
