// Times read exactly, to the nanosecond, with no floating point: what the
// schedule check compares and the picture places, where the seconds the
// generators use may round; and milliseconds as people read them.
#pragma once

#include <cstdint>
#include <string>

namespace cfgxlate {

// A seconds text ("0.0025", "1", " 2.5 ") as nanoseconds: digits with at most
// one decimal point and blanks around them; digits past the ninth decimal
// are rounded half up. False for any other text or a time beyond the int64
// range of nanoseconds.
bool ExactSecondsToNanoseconds(const std::string& text, int64_t* nanoseconds);

// "2.5" for 2500000 ns: milliseconds, exact, without trailing zeros.
std::string ExactMilliseconds(uint64_t nanoseconds);

// The same for a signed time: -1500000 gives "-1.5"; the lowest int64 too.
std::string Milliseconds(int64_t nanoseconds);

}  // namespace cfgxlate
