// The host's file system calls, each as thin as the system allows
// (host_files_posix.cpp or host_files_win32.cpp, as the build picks).
// file_system.cpp builds the file classes, the temporary names and the
// count of open inputs on them once for every host. Names are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "util/paths.h"

namespace cfgxlate {

// An open file of the host (a descriptor or a handle).
using HostFile = std::intptr_t;
constexpr HostFile kNoHostFile = -1;

// Opens a file for binary reading; kNoHostFile when it cannot be opened. A
// directory opens and reads as nothing, as it does on every host, so that
// all report the same message.
HostFile OpenHostInput(const std::string& path);
// Reads up to `size` bytes; 0 at the end of the file and on a read error,
// which ends the file as the end does.
size_t ReadHostFile(HostFile file, char* buffer, size_t size);
// Writes some of `size` (> 0) bytes; the count written, 0 on an error.
size_t WriteHostFile(HostFile file, const char* data, size_t size);
// False when the system reports an error.
bool CloseHostFile(HostFile file);

// Creates `path` for writing unless a file of that name exists; then
// `*name_taken` tells that case from any other failure.
HostFile CreateNewHostFile(const std::string& path, bool* name_taken);
// Moves `from` over `to`, replacing a file there even when it is read-only.
bool ReplaceHostFile(const std::string& from, const std::string& to);
// Removes a regular file or a link, making it writable first when needed;
// never a directory. Allocates nothing, so the crash handler uses it too.
void RemoveHostFile(const char* path);
bool IsHostDirectory(const std::string& path);

// Tells this process's temporaries from another's.
unsigned long HostProcessId();
std::string HostCurrentDirectory();
PathStyle HostPathStyle();
// Makes standard output and standard error write bytes as given, with no
// line-end translation.
void SetStandardStreamsToBytes();

}  // namespace cfgxlate
