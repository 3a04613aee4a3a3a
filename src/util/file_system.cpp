/*
 * Implements the shared parts of FileSystem and InputFile, plus two back ends: host files through
 * host_files.h, and files held in a MemoryFileSystem. OpenForReading caps and counts open inputs,
 * and gives each file a pointer to that counter, which the file decrements when it leaves. Input
 * files hand out blocks through NextBlock; InputFile's Refill hashes each block when a digest was
 * asked for. Output files collect bytes apart from the target and put them in place only on
 * Commit. The memory version keeps the path in in_progress until then.
 */
#include "util/file_system.h"

#include <algorithm>
#include <string>

#include "util/host_files.h"

namespace cfgxlate {

bool FileSystem::WriteFile(const std::string& path, const std::string& contents) {
  std::unique_ptr<OutputFile> file = OpenForWriting(path);
  // Commit runs only if every byte was written. On any failure the OutputFile is destroyed without
  // Commit, which discards what was written.
  return file != nullptr && file->Write(contents.data(), contents.size()) && file->Commit();
}

std::unique_ptr<InputFile> FileSystem::OpenForReading(const std::string& path) {
  // The limit is checked before the host is touched, so with kMaxOpenInputFiles open the next open
  // fails like a missing file.
  if (open_inputs_ >= kMaxOpenInputFiles) return nullptr;
  std::unique_ptr<InputFile> file = OpenInput(path);
  if (file == nullptr) return nullptr;
  ++open_inputs_;
  // The file decrements this counter on Close or destruction, so this FileSystem must outlive
  // every input it opened.
  file->open_inputs_ = &open_inputs_;
  return file;
}

// Must come before the first read, because only blocks fetched by Refill after this point are
// hashed.
void InputFile::DigestInto(FileDigest* digest) {
  digest_ = digest;
  sha_ = std::make_unique<Sha256>();
}

void InputFile::FinishDigest() {
  // Drains every remaining block so the hash also covers bytes that Get or Skip never took; Refill
  // feeds each block to sha_.
  while (Refill()) {
  }
  digest_->size = sha_->Size();
  digest_->sha256 = sha_->Finish();
  // Dropping sha_ keeps a later Close from hashing a second time.
  sha_.reset();
}

namespace {

// Blocks read from the host at once.
constexpr size_t kInputBlockSize = size_t{64} * 1024;

// Reads one host file through a buffer allocated on the first read, so a file opened and never
// read allocates nothing.
class HostInputFile final : public InputFile {
 public:
  explicit HostInputFile(HostFile file) : file_(file) {}
  ~HostInputFile() override { Release(); }

 protected:
  bool NextBlock(const char** data, size_t* size) override {
    if (file_ == kNoHostFile) return false;
    if (buffer_ == nullptr) buffer_ = std::make_unique<char[]>(kInputBlockSize);
    *size = ReadHostFile(file_, buffer_.get(), kInputBlockSize);
    *data = buffer_.get();
    // A read of zero bytes ends the file.
    return *size != 0;
  }
  bool Release() override {
    // Both Close and the destructor reach Release, so a second call returns true and does nothing.
    if (file_ == kNoHostFile) return true;
    bool ok = CloseHostFile(file_);
    file_ = kNoHostFile;
    return ok;
  }

 private:
  HostFile file_;
  std::unique_ptr<char[]> buffer_;
};

class HostOutputFile final : public OutputFile {
 public:
  HostOutputFile(std::string target, std::string temporary, HostFile file)
      : target_(std::move(target)), temporary_(std::move(temporary)), file_(file) {}
  ~HostOutputFile() override {
    if (file_ != kNoHostFile) CloseHostFile(file_);
    // Without a successful Commit the temporary is removed, so an abandoned write leaves the
    // target as it was.
    if (!committed_) RemoveHostFile(temporary_.c_str());
  }
  bool Write(const char* data, size_t size) override {
    while (size > 0 && file_ != kNoHostFile) {
      size_t n = WriteHostFile(file_, data, size);
      // A write that makes no progress counts as a failure, so the loop cannot spin.
      if (n == 0) return false;
      data += n;
      size -= n;
    }
    return file_ != kNoHostFile;
  }
  bool Commit() override {
    if (file_ == kNoHostFile || committed_) return false;
    // The temporary is closed before it is moved. A failed close skips the move, and the
    // destructor then removes the temporary.
    bool ok = CloseHostFile(file_);
    file_ = kNoHostFile;
    ok = ok && ReplaceHostFile(temporary_, target_);
    committed_ = ok;
    return ok;
  }
  const char* TemporaryPath() const override { return committed_ ? nullptr : temporary_.c_str(); }

 private:
  std::string target_;
  std::string temporary_;
  HostFile file_;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<InputFile> RealFileSystem::OpenInput(const std::string& path) {
  HostFile file = OpenHostInput(path);
  if (file == kNoHostFile) return nullptr;
  return std::make_unique<HostInputFile>(file);
}

std::unique_ptr<OutputFile> RealFileSystem::OpenForWriting(const std::string& path) {
  // A directory target is refused before any temporary is created.
  if (IsHostDirectory(path)) return nullptr;
  // A name no other file has: the temporary is created, never reused, so
  // removing it can only remove what this run made.
  const std::string base = path + ".tmp" + std::to_string(HostProcessId());
  // For path out.h in process 42 the names tried are out.h.tmp42, then out.h.tmp42.1 up to
  // out.h.tmp42.99. Only a name that is already taken moves on to the next; any other failure
  // gives up.
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::string temporary = attempt == 0 ? base : base + "." + std::to_string(attempt);
    bool name_taken = false;
    HostFile file = CreateNewHostFile(temporary, &name_taken);
    if (file != kNoHostFile) return std::make_unique<HostOutputFile>(path, std::move(temporary), file);
    if (!name_taken) return nullptr;
  }
  return nullptr;
}

void RealFileSystem::RemoveFile(const std::string& path) { RemoveHostFile(path.c_str()); }

std::string RealFileSystem::CurrentDirectory() { return HostCurrentDirectory(); }

PathStyle RealFileSystem::Style() const { return HostPathStyle(); }

namespace {

class MemoryInputFile final : public InputFile {
 public:
  // A block size of 0 means the whole string at once. For example, 10 bytes in blocks of 4 arrive
  // as 4, 4 and 2, and then the end.
  MemoryInputFile(const std::string* data, size_t block_size)
      : data_(data), block_size_(block_size == 0 ? data->size() : block_size) {}

 protected:
  bool NextBlock(const char** data, size_t* size) override {
    // An empty string reports the end on the first call, and so does a file after Release.
    if (data_ == nullptr || delivered_ == data_->size()) return false;
    *data = data_->data() + delivered_;
    *size = std::min(block_size_, data_->size() - delivered_);
    delivered_ += *size;
    return true;
  }
  bool Release() override {
    data_ = nullptr;
    return true;
  }

 private:
  const std::string* data_;
  size_t block_size_;
  size_t delivered_ = 0;
};

class MemoryOutputFile final : public OutputFile {
 public:
  MemoryOutputFile(MemoryFileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {
    // The path stays in in_progress from construction until Commit or destruction.
    fs_.in_progress.insert(path_);
  }
  ~MemoryOutputFile() override {
    if (!committed_) fs_.in_progress.erase(path_);
  }
  bool Write(const char* data, size_t size) override {
    contents_.append(data, size);
    // After Commit the bytes are still appended to contents_, but Write reports failure.
    return !committed_;
  }
  bool Commit() override {
    if (committed_) return false;
    committed_ = true;
    fs_.in_progress.erase(path_);
    // Commit replaces any earlier contents under the path; a file that is never committed leaves
    // files untouched.
    fs_.files[path_] = std::move(contents_);
    return true;
  }
  const char* TemporaryPath() const override { return nullptr; }

 private:
  MemoryFileSystem& fs_;
  std::string path_;
  std::string contents_;
  bool committed_ = false;
};

}  // namespace

std::unique_ptr<InputFile> MemoryFileSystem::OpenInput(const std::string& path) {
  auto it = files.find(path);
  if (it == files.end()) return nullptr;
  return std::make_unique<MemoryInputFile>(&it->second, input_block_size);
}

std::unique_ptr<OutputFile> MemoryFileSystem::OpenForWriting(const std::string& path) {
  // Only the key is looked at, so a path mapped to false is refused as well.
  if (unwritable.count(path) != 0) return nullptr;
  return std::make_unique<MemoryOutputFile>(*this, path);
}

// Removing a path that is not there does nothing.
void MemoryFileSystem::RemoveFile(const std::string& path) { files.erase(path); }

}  // namespace cfgxlate
