// The host's part of the crash handler (crash_host_posix.cpp or
// crash_host_win32.cpp, as the build picks): catching interrupts and
// crashes, and writing to standard error without allocating.
// crash_handler.cpp says what a report holds and removes.
#pragma once

#include <cstddef>

namespace cfgxlate {

// From now on an interrupt or a crash calls `report` once and ends the
// process with status 1. `report` allocates nothing and may run on another
// thread while the translating one is held still.
void CatchInterruptsAndCrashes(void (*report)());

// Writes to standard error at once, safe inside a signal handler.
void WriteErrorBytes(const char* data, size_t size);

}  // namespace cfgxlate
