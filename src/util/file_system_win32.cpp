// The host's files on Windows. Names are UTF-8 in the translator and UTF-16
// for the system; every file is read and written as bytes, with no line-end
// translation, so the outputs are the same bytes as on any other host.
#include <windows.h>

#include <string>

#include "util/file_system.h"
#include "util/wide_text_win32.h"

namespace cfgxlate {

namespace {

// Blocks read from the host at once.
constexpr DWORD kInputBlockSize = 64 * 1024;
// Written to the host at once (WriteFile takes a 32-bit count).
constexpr size_t kOutputChunkSize = 1u << 30;

DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

bool IsDirectory(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

class HostInputFile final : public InputFile {
 public:
  // A null handle reads as an empty file.
  HostInputFile(HANDLE handle, int* open_count) : handle_(handle), open_count_(open_count) {}
  ~HostInputFile() override { Close(); }
  bool Close() override {
    if (open_count_ == nullptr) return true;
    bool ok = handle_ == nullptr || CloseHandle(handle_) != 0;
    handle_ = nullptr;
    --*open_count_;
    open_count_ = nullptr;
    return ok;
  }

 protected:
  bool NextBlock(const char** data, size_t* size) override {
    if (handle_ == nullptr) return false;
    if (buffer_ == nullptr) buffer_ = std::make_unique<char[]>(kInputBlockSize);
    DWORD n = 0;
    // A read error ends the file as the end does.
    if (!ReadFile(handle_, buffer_.get(), kInputBlockSize, &n, nullptr) || n == 0) return false;
    *data = buffer_.get();
    *size = n;
    return true;
  }

 private:
  HANDLE handle_;
  int* open_count_;
  std::unique_ptr<char[]> buffer_;
};

std::unique_ptr<InputFile> RealFileSystem::OpenForReading(const std::string& path) {
  if (open_inputs_ >= kMaxOpenInputFiles) return nullptr;
  const std::wstring wide = WideFromUtf8(path);
  HANDLE handle = nullptr;
  // A directory opens and reads as nothing, as it does on POSIX hosts, so
  // that both report the same message.
  if (!IsDirectory(Attributes(wide))) {
    handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
  }
  ++open_inputs_;
  return std::make_unique<HostInputFile>(handle, &open_inputs_);
}

namespace {

// Moves the complete temporary over the target. A read-only target is
// replaced too, as a rename does on POSIX hosts; a scanner or indexer that
// holds the target open for a moment is waited for briefly.
bool MoveOverTarget(const std::wstring& temporary, const std::wstring& target) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return false;
    DWORD attributes = Attributes(target);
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

class HostOutputFile : public OutputFile {
 public:
  HostOutputFile(std::wstring target, std::string temporary, HANDLE handle)
      : target_(std::move(target)),
        temporary_(std::move(temporary)),
        wide_temporary_(WideFromUtf8(temporary_)),
        handle_(handle) {}
  ~HostOutputFile() override {
    if (handle_ != nullptr) CloseHandle(handle_);
    if (!committed_) DeleteFileW(wide_temporary_.c_str());
  }
  bool Write(const char* data, size_t size) override {
    while (size > 0 && handle_ != nullptr) {
      DWORD n = 0;
      DWORD chunk = static_cast<DWORD>(size < kOutputChunkSize ? size : kOutputChunkSize);
      if (!WriteFile(handle_, data, chunk, &n, nullptr) || n == 0) return false;
      data += n;
      size -= n;
    }
    return handle_ != nullptr;
  }
  bool Commit() override {
    if (handle_ == nullptr || committed_) return false;
    bool ok = CloseHandle(handle_) != 0;
    handle_ = nullptr;
    ok = ok && MoveOverTarget(wide_temporary_, target_);
    committed_ = ok;
    return ok;
  }
  const char* TemporaryPath() const override { return committed_ ? nullptr : temporary_.c_str(); }

 private:
  std::wstring target_;
  std::string temporary_;
  std::wstring wide_temporary_;
  HANDLE handle_;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<OutputFile> RealFileSystem::OpenForWriting(const std::string& path) {
  std::wstring target = WideFromUtf8(path);
  if (IsDirectory(Attributes(target))) return nullptr;
  // A name no other file has: the temporary is created, never reused, so
  // removing it can only remove what this run made. Others may delete it
  // while it is open, so the interrupt handler can remove it at once.
  const std::string base = path + ".tmp" + std::to_string(GetCurrentProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = attempt == 0 ? base : base + "." + std::to_string(attempt);
    HANDLE handle = CreateFileW(WideFromUtf8(temporary).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      return std::make_unique<HostOutputFile>(std::move(target), std::move(temporary), handle);
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return nullptr;
  }
  return nullptr;
}

void RealFileSystem::RemoveFile(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  DWORD attributes = Attributes(wide);
  if (attributes == INVALID_FILE_ATTRIBUTES || IsDirectory(attributes)) return;
  // A read-only file is made writable first; a link is removed, not what it
  // points to.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  DeleteFileW(wide.c_str());
}

std::string RealFileSystem::CurrentDirectory() {
  DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring path(size, L'\0');
  DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, &path[0]);
  if (length == 0 || length >= size) return ".";
  path.resize(length);
  return Utf8FromWide(path);
}

PathStyle RealFileSystem::Style() const { return PathStyle::kWindows; }

}  // namespace cfgxlate
