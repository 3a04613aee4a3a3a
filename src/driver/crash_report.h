// What an interrupt or a crash reports and cleans up, the same on every
// host; crash_handler_posix.cpp or crash_handler_win32.cpp catches them.
#pragma once

#include <cstddef>

namespace cfgxlate {

// Writes "cfgxlate internal error" with the watched context's line and tag
// line and removes the temporaries of unfinished outputs and the integrate
// file in progress. Allocates nothing; the caller ends the process.
void ReportInternalError();

// The host's part, safe inside a signal handler: bytes to standard error,
// and removing a file (a read-only one too).
void WriteErrorBytes(const char* data, size_t size);
void RemoveFileAtOnce(const char* path);

}  // namespace cfgxlate
