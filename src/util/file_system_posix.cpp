// The host's files on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "util/file_system.h"

namespace cfgxlate {

namespace {

// Blocks read from the host at once.
constexpr size_t kInputBlockSize = size_t{64} * 1024;

}  // namespace

// Owns a descriptor and a pointer to the counter it was counted in; a descriptor_ of -1 marks it
// closed.
class HostInputFile final : public InputFile {
 public:
  HostInputFile(int descriptor, int* open_count) : descriptor_(descriptor), open_count_(open_count) {}
  ~HostInputFile() override { Close(); }
  bool Close() override {
    // A second Close returns true without decrementing the counter again, so destruction after an
    // explicit Close is harmless.
    if (descriptor_ < 0) return true;
    bool ok = ::close(descriptor_) == 0;
    descriptor_ = -1;
    --*open_count_;
    return ok;
  }

 protected:
  bool NextBlock(const char** data, size_t* size) override {
    if (descriptor_ < 0) return false;
    if (buffer_ == nullptr) buffer_ = std::make_unique<char[]>(kInputBlockSize);
    for (;;) {
      ssize_t n = ::read(descriptor_, buffer_.get(), kInputBlockSize);
      // A read interrupted by a signal is retried instead of being taken as the end.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;  // a read error ends the file as the end does
      *data = buffer_.get();
      *size = static_cast<size_t>(n);
      return true;
    }
  }

 private:
  int descriptor_;
  int* open_count_;
  std::unique_ptr<char[]> buffer_;
};

std::unique_ptr<InputFile> RealFileSystem::OpenForReading(const std::string& path) {
  // The limit is checked before open, so nothing needs undoing when it is reached.
  if (open_inputs_ >= kMaxOpenInputFiles) return nullptr;
  // O_CLOEXEC keeps the descriptor from passing to programs this process starts.
  int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  ++open_inputs_;
  return std::make_unique<HostInputFile>(descriptor, &open_inputs_);
}

namespace {

class HostOutputFile : public OutputFile {
 public:
  HostOutputFile(std::string target, std::string temporary, int descriptor)
      : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}
  ~HostOutputFile() override {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!committed_) ::unlink(temporary_.c_str());
  }
  bool Write(const char* data, size_t size) override {
    while (size > 0 && descriptor_ >= 0) {
      ssize_t n = ::write(descriptor_, data, size);
      // Interrupted writes are retried; a write of zero bytes is a failure.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data += n;
      size -= static_cast<size_t>(n);
    }
    return descriptor_ >= 0;
  }
  bool Commit() override {
    // Commit succeeds at most once; a second call returns false.
    if (descriptor_ < 0 || committed_) return false;
    bool ok = ::close(descriptor_) == 0;
    descriptor_ = -1;
    // Replaces an earlier output even when that one is read-only.
    ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    committed_ = ok;
    return ok;
  }
  const char* TemporaryPath() const override { return committed_ ? nullptr : temporary_.c_str(); }

 private:
  std::string target_;
  std::string temporary_;
  int descriptor_;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<OutputFile> RealFileSystem::OpenForWriting(const std::string& path) {
  struct stat info {};
  // A failing stat, as for a target that does not exist yet, is no obstacle; only an existing
  // directory is refused.
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return nullptr;
  // A name no other file has: the temporary is created, never reused, so
  // removing it can only remove what this run made.
  const std::string base = path + ".tmp" + std::to_string(getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = attempt == 0 ? base : base + "." + std::to_string(attempt);
    // O_EXCL makes creation fail with EEXIST when the name exists, so an existing file is never
    // opened and overwritten. The mode 0666 is narrowed by the umask.
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) return std::make_unique<HostOutputFile>(path, std::move(temporary), descriptor);
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

void RealFileSystem::RemoveFile(const std::string& path) {
  struct stat info {};
  // lstat looks at a symbolic link itself, so the link is removed, not its target, and its
  // target's mode is never changed.
  if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
  // A regular file gets owner read and write before it is unlinked.
  if (S_ISREG(info.st_mode)) chmod(path.c_str(), S_IRUSR | S_IWUSR);
  ::unlink(path.c_str());
}

std::string RealFileSystem::CurrentDirectory() {
  // Starts at 4096 bytes and doubles while getcwd reports ERANGE, so a 5000-byte path is read into
  // 8192 bytes. Any other error gives ".".
  std::string path(4096, '\0');
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    path.resize(path.size() * 2);
  }
  // The buffer is cut at the first null, which getcwd wrote after the path.
  path.resize(std::char_traits<char>::length(path.c_str()));
  return path;
}

PathStyle RealFileSystem::Style() const { return PathStyle::kPosix; }

}  // namespace cfgxlate
