/*
 * Creates generated files and writes them in chunks. While a file is open it holds a slot in the
 * context's OpenOutputs, and its bytes can be hashed into a digest that Close adds to
 * WrittenFiles. The order is: construct, let callers append to text and call Flush, then Close,
 * which writes the rest, commits the file and frees the slot. Also routes verbose text to the
 * chosen console stream and writes 32- and 64-bit words as .byte lines in either byte order.
 */
#include "gen/output_file.h"

#include "core/diagnostics.h"
#include "util/format.h"
#include "util/paths.h"
#include "util/text.h"

namespace cfgxlate {

std::string OutputPath(const TranslationContext& ctx, const std::string& file_name) {
  return JoinOutputPath(ctx.settings.OutputDirectory, file_name);
}

OutputStream::OutputStream(TranslationContext& ctx, std::string path)
    : ctx_(ctx), path_(std::move(path)), file_(ctx.fs.OpenForWriting(path_)) {
  if (file_ == nullptr) FatalError(ctx_, "Unable to open file:", path_.c_str());
  // The file takes the first free slot. When all kMaxOpenOutputs slots are taken, slot_ stays -1
  // and the file is not registered.
  for (int i = 0; i < TranslationContext::kMaxOpenOutputs; ++i) {
    if (ctx_.OpenOutputs[i] == nullptr) {
      ctx_.OpenOutputs[i] = file_.get();
      slot_ = i;
      break;
    }
  }
  // Flush writes only once kChunk is reached, so the buffer can pass a chunk by one line. The
  // extra quarter gives that line room.
  text.reserve(kChunk + kChunk / 4);
  if (ctx_.DigestOutputs) sha_ = std::make_unique<Sha256>();
}

OutputStream::~OutputStream() {
  // Close sets slot_ to -1, so after Close this does nothing.
  if (slot_ >= 0) ctx_.OpenOutputs[slot_] = nullptr;
}

void OutputStream::WriteOut() {
  // A file that cannot take its bytes is reported as one that cannot be
  // opened, the one message for an output that cannot be written.
  if (!file_->Write(text.data(), text.size())) FatalError(ctx_, "Unable to open file:", path_.c_str());
  // The hash is fed only after a successful write and in write order, so it covers exactly the
  // file's bytes.
  if (sha_ != nullptr) sha_->Update(text.data(), text.size());
  text.clear();
}

void OutputStream::Close() {
  WriteOut();
  // Commit must come after the final WriteOut, or the file would be committed without its last
  // bytes.
  if (!file_->Commit()) FatalError(ctx_, "Unable to open file:", path_.c_str());
  if (slot_ >= 0) ctx_.OpenOutputs[slot_] = nullptr;
  slot_ = -1;
  if (sha_ != nullptr) {
    // The size is read before Finish consumes the hash.
    const uint64_t size = sha_->Size();
    ctx_.WrittenFiles.push_back(FileDigest{path_, size, sha_->Finish()});
    sha_.reset();
  }
}

void WriteWholeFile(TranslationContext& ctx, const std::string& path, const std::string& text) {
  OutputStream out(ctx, path);
  out.text += text;
  out.Close();
}

void Verbose(TranslationContext& ctx, const std::string& text) {
  switch (ctx.settings.Verbose) {
    case VerboseStream::StandardOutput:
      ctx.console.Out(text);
      break;
    case VerboseStream::StandardError:
      ctx.console.Err(text);
      break;
    case VerboseStream::None:
      break;
  }
}

void EmitWord32(const ModuleSettings& settings, TextBuffer& out, uint32_t value) {
  // b0 is the most significant byte. 0x11223344 gives 0x11,0x22,0x33,0x44, or 0x44,0x33,0x22,0x11
  // with LittleEndian.
  const unsigned b0 = (value >> 24) & 0xFF, b1 = (value >> 16) & 0xFF, b2 = (value >> 8) & 0xFF, b3 = value & 0xFF;
  if (settings.LittleEndian != 0) {
    AppendByteLine(out, b3, b2, b1, b0);
  } else {
    AppendByteLine(out, b0, b1, b2, b3);
  }
}

void EmitWord64(const ModuleSettings& settings, TextBuffer& out, uint64_t value) {
  const uint32_t high = static_cast<uint32_t>(value >> 32), low = static_cast<uint32_t>(value);
  // With LittleEndian the low word goes first, so all eight bytes come out in reverse order.
  EmitWord32(settings, out, settings.LittleEndian != 0 ? low : high);
  EmitWord32(settings, out, settings.LittleEndian != 0 ? high : low);
}

}  // namespace cfgxlate
