/*
 * Converts a seconds text to nanoseconds, giving 0 when it fails to scan or convert.
 */
#include "gen/svg/model_texts.h"

#include "schedules/schedule_times.h"
#include "util/text.h"

namespace cfgxlate {

int64_t TimeTextToNanoseconds(const std::string& seconds_text) {
  int64_t nanoseconds = 0;
  if (!SecondsToNanoseconds(ScanSeconds(seconds_text.c_str()), &nanoseconds)) return 0;
  return nanoseconds;
}

}  // namespace cfgxlate
