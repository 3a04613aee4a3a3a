#include "util/file_system.h"

#include <algorithm>
#include <string>

namespace cfgxlate {

bool FileSystem::WriteFile(const std::string& path, const std::string& contents) {
  std::unique_ptr<OutputFile> file = OpenForWriting(path);
  return file != nullptr && file->Write(contents.data(), contents.size()) && file->Commit();
}

class MemoryInputFile final : public InputFile {
 public:
  MemoryInputFile(const std::string* data, size_t block_size, int* open_count)
      : data_(data), block_size_(block_size == 0 ? data->size() : block_size), open_count_(open_count) {}
  ~MemoryInputFile() override { Close(); }
  bool Close() override {
    if (data_ == nullptr) return true;
    data_ = nullptr;
    --*open_count_;
    return true;
  }

 protected:
  bool NextBlock(const char** data, size_t* size) override {
    if (data_ == nullptr || delivered_ == data_->size()) return false;
    *data = data_->data() + delivered_;
    *size = std::min(block_size_, data_->size() - delivered_);
    delivered_ += *size;
    return true;
  }

 private:
  const std::string* data_;
  size_t block_size_;
  size_t delivered_ = 0;
  int* open_count_;
};

std::unique_ptr<InputFile> MemoryFileSystem::OpenForReading(const std::string& path) {
  auto it = files.find(path);
  if (it == files.end() || open_inputs_ >= kMaxOpenInputFiles) return nullptr;
  ++open_inputs_;
  return std::make_unique<MemoryInputFile>(&it->second, input_block_size, &open_inputs_);
}

namespace {

class MemoryOutputFile : public OutputFile {
 public:
  MemoryOutputFile(MemoryFileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {
    fs_.in_progress.insert(path_);
  }
  ~MemoryOutputFile() override {
    if (!committed_) fs_.in_progress.erase(path_);
  }
  bool Write(const char* data, size_t size) override {
    contents_.append(data, size);
    return !committed_;
  }
  bool Commit() override {
    if (committed_) return false;
    committed_ = true;
    fs_.in_progress.erase(path_);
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

std::unique_ptr<OutputFile> MemoryFileSystem::OpenForWriting(const std::string& path) {
  if (unwritable.count(path) != 0) return nullptr;
  return std::make_unique<MemoryOutputFile>(*this, path);
}

void MemoryFileSystem::RemoveFile(const std::string& path) { files.erase(path); }

}  // namespace cfgxlate
