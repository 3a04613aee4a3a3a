// SHA-256 (FIPS 180-4) of a byte stream fed in pieces, for the digests of
// the files a run reads and writes. Blocks are compressed with the
// processor's SHA instructions where it has them, else in portable code;
// both give the same digest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace cfgxlate {

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256 {
 public:
  enum class Engine { kFastest, kPortable };

  explicit Sha256(Engine engine = Engine::kFastest);
  void Update(const void* data, size_t size);
  // The digest of everything fed so far; the object is spent afterwards.
  Sha256Digest Finish();
  uint64_t Size() const { return total_; }

 private:
  void Compress(const uint8_t* blocks, size_t count);
  uint32_t state_[8];
  uint8_t pending_[64];
  size_t pending_size_ = 0;
  uint64_t total_ = 0;
  bool cpu_instructions_ = false;
};

// A file's size and digest, under the name the run gave it.
struct FileDigest {
  std::string name;
  uint64_t size = 0;
  Sha256Digest sha256{};
};

// The digest as 64 lower-case hex digits.
std::string Sha256Hex(const Sha256Digest& digest);

}  // namespace cfgxlate
