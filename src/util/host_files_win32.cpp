// The host's file system calls on Windows. Names are UTF-8 in the
// translator and UTF-16 for the system; every file is read and written as
// bytes, with no line-end translation, so the outputs are the same bytes as
// on any other host.
#include <windows.h>
// After windows.h.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "util/host_files.h"
#include "util/wide_text_win32.h"

namespace cfgxlate {

namespace {

// Read or written at once (ReadFile and WriteFile take a 32-bit count).
constexpr size_t kChunkSize = 1u << 30;
// Names up to the longest the system takes.
constexpr int kLongestWideName = 32768;

HANDLE Handle(HostFile file) { return reinterpret_cast<HANDLE>(file); }
HostFile FromHandle(HANDLE handle) { return reinterpret_cast<HostFile>(handle); }

DWORD Attributes(const wchar_t* path) { return GetFileAttributesW(path); }
DWORD Attributes(const std::string& path) { return Attributes(WideFromUtf8(path).c_str()); }

bool IsDirectory(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

DWORD Chunk(size_t size) { return static_cast<DWORD>(size < kChunkSize ? size : kChunkSize); }

}  // namespace

// A directory is handed out as the null handle, which reads as nothing.
HostFile OpenHostInput(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  if (IsDirectory(Attributes(wide.c_str()))) return FromHandle(nullptr);
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  return handle == INVALID_HANDLE_VALUE ? kNoHostFile : FromHandle(handle);
}

size_t ReadHostFile(HostFile file, char* buffer, size_t size) {
  DWORD n = 0;
  if (Handle(file) == nullptr || !ReadFile(Handle(file), buffer, Chunk(size), &n, nullptr)) return 0;
  return n;
}

size_t WriteHostFile(HostFile file, const char* data, size_t size) {
  DWORD n = 0;
  if (!WriteFile(Handle(file), data, Chunk(size), &n, nullptr)) return 0;
  return n;
}

bool CloseHostFile(HostFile file) { return Handle(file) == nullptr || CloseHandle(Handle(file)) != 0; }

// Others may delete the file while it is open, so the interrupt handler can
// remove a temporary at once.
HostFile CreateNewHostFile(const std::string& path, bool* name_taken) {
  HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD error = handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  *name_taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
  return handle == INVALID_HANDLE_VALUE ? kNoHostFile : FromHandle(handle);
}

// A read-only target is replaced too, as a rename does on POSIX hosts; a
// scanner or indexer that holds the target open for a moment is waited for
// briefly.
bool ReplaceHostFile(const std::string& from, const std::string& to) {
  const std::wstring temporary = WideFromUtf8(from);
  const std::wstring target = WideFromUtf8(to);
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return false;
    DWORD attributes = Attributes(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      if (IsDirectory(attributes) || !SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
        return false;
      }
      if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
      // Left as it was found.
      SetFileAttributesW(target.c_str(), attributes);
      return false;
    }
    Sleep(50);
  }
  return false;
}

void RemoveHostFile(const char* path) {
  wchar_t wide[kLongestWideName];
  if (!WideFromUtf8(path, wide, kLongestWideName)) return;
  DWORD attributes = Attributes(wide);
  if (attributes == INVALID_FILE_ATTRIBUTES || IsDirectory(attributes)) return;
  // A read-only file is made writable first; a link is removed, not what it
  // points to.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    SetFileAttributesW(wide, attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  DeleteFileW(wide);
}

bool IsHostDirectory(const std::string& path) { return IsDirectory(Attributes(path)); }

unsigned long HostProcessId() { return GetCurrentProcessId(); }

std::string HostCurrentDirectory() {
  DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring path(size, L'\0');
  DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, &path[0]);
  if (length == 0 || length >= size) return ".";
  path.resize(length);
  return Utf8FromWide(path);
}

PathStyle HostPathStyle() { return PathStyle::kWindows; }

// Windows opens the standard streams in text mode, which would write every
// "\n" as "\r\n"; messages and the verbose dump must be the same bytes as on
// any other host.
void SetStandardStreamsToBytes() {
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace cfgxlate
