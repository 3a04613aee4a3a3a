// The model's time and core texts read for the schedule picture the way
// the translator reads them elsewhere, so that bars agree with the
// integrate file (core texts: schedules/core_texts.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "schedules/core_texts.h"

namespace cfgxlate {

// A window or major-frame text read as the translator reads seconds
// elsewhere ("%lf", times 1e9, truncated toward zero); 0 when it does not
// scan or is beyond the 64-bit range.
int64_t TimeTextToNanoseconds(const std::string& seconds_text);

}  // namespace cfgxlate
