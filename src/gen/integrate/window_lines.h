// The lines of one window inside a time-window block.
#pragma once

#include <string>

#include "model/schedules.h"
#include "util/text_buffer.h"

namespace cfgxlate {

// Offset, ExecTime and user-data lines of a window inside a time-window block.
void WriteWindowTimes(TextBuffer& out, const WindowRecord& window);
void WriteWindowUserData(TextBuffer& out, const WindowRecord& window);

}  // namespace cfgxlate
