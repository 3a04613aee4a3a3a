// The host's file system calls on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "util/host_files.h"

namespace cfgxlate {

namespace {

// HostFile values made here come from open(), which returns an int, so narrowing back to int gives
// the same descriptor.
int Descriptor(HostFile file) { return static_cast<int>(file); }

}  // namespace

// A failed open returns -1, which equals kNoHostFile; O_CLOEXEC keeps the descriptor out of child
// processes. A directory opens here, and its first read fails, so it reads as nothing.
HostFile OpenHostInput(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }

size_t ReadHostFile(HostFile file, char* buffer, size_t size) {
  for (;;) {
    ssize_t n = ::read(Descriptor(file), buffer, size);
    // A signal that interrupts the call before any byte moves would otherwise end the file early.
    if (n < 0 && errno == EINTR) continue;
    // Both an error (negative) and the end (0) give 0.
    return n > 0 ? static_cast<size_t>(n) : 0;
  }
}

size_t WriteHostFile(HostFile file, const char* data, size_t size) {
  for (;;) {
    ssize_t n = ::write(Descriptor(file), data, size);
    if (n < 0 && errno == EINTR) continue;
    // A short count is returned as is, so the caller writes the rest.
    return n > 0 ? static_cast<size_t>(n) : 0;
  }
}

bool CloseHostFile(HostFile file) { return ::close(Descriptor(file)) == 0; }

HostFile CreateNewHostFile(const std::string& path, bool* name_taken) {
  // O_EXCL fails on any existing name, even a dangling link; the umask narrows 0666.
  int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  *name_taken = descriptor < 0 && errno == EEXIST;
  return descriptor;
}

// A rename replaces a read-only target too.
bool ReplaceHostFile(const std::string& from, const std::string& to) {
  // Fails when the two names lie on different file systems.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void RemoveHostFile(const char* path) {
  struct stat info {};
  // lstat looks at a link itself, not at its target, so a link to a directory is still removed.
  if (lstat(path, &info) != 0 || S_ISDIR(info.st_mode)) return;
  // chmod would follow a link to its target, so only regular files are changed.
  if (S_ISREG(info.st_mode)) chmod(path, S_IRUSR | S_IWUSR);
  ::unlink(path);
}

bool IsHostDirectory(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to a directory counts as one.
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

unsigned long HostProcessId() { return static_cast<unsigned long>(getpid()); }

std::string HostCurrentDirectory() {
  std::string path(4096, '\0');
  // The buffer starts at 4096 bytes and doubles on each ERANGE (4096, 8192, ...); any other error
  // gives ".".
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    path.resize(path.size() * 2);
  }
  // Trims the buffer down to getcwd's terminating zero.
  path.resize(std::char_traits<char>::length(path.c_str()));
  return path;
}

PathStyle HostPathStyle() { return PathStyle::kPosix; }

// POSIX streams are already bytes.
void SetStandardStreamsToBytes() {}

}  // namespace cfgxlate
