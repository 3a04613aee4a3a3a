/*
 * Feeds bytes in any pieces, gathers them into 64-byte blocks and hands runs of whole blocks to
 * one of two compression functions, chosen once at construction. The state, a partial block in
 * pending_ and the byte count total_ carry over between calls. Any number of Update calls come
 * before a single Finish.
 */
#include "util/sha256.h"

#include <cstring>

#include "util/sha256_blocks.h"

namespace cfgxlate {

Sha256::Sha256(Engine engine)
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19},
      cpu_instructions_(engine == Engine::kFastest && Sha256CpuInstructionsAvailable()) {}

void Sha256::Compress(const uint8_t* blocks, size_t count) {
  if (cpu_instructions_) {
    Sha256BlocksWithCpu(state_, blocks, count);
  } else {
    Sha256BlocksPortable(state_, blocks, count);
  }
}

void Sha256::Update(const void* data, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  total_ += size;
  if (pending_size_ > 0) {
    // Tops up a partial block first: with 60 pending and 10 given, 4 complete the block and 6 are
    // kept.
    const size_t take = size < 64 - pending_size_ ? size : 64 - pending_size_;
    std::memcpy(pending_ + pending_size_, bytes, take);
    pending_size_ += take;
    bytes += take;
    size -= take;
    if (pending_size_ < 64) return;
    Compress(pending_, 1);
    pending_size_ = 0;
  }
  // Whole blocks straight from the caller's bytes.
  if (size >= 64) {
    Compress(bytes, size / 64);
    bytes += size / 64 * 64;
    size %= 64;
  }
  std::memcpy(pending_, bytes, size);
  pending_size_ = size;
}

Sha256Digest Sha256::Finish() {
  // The message, a 1 bit, zeros, and its length in bits in the last 8 bytes.
  const uint64_t bits = total_ * 8;
  uint8_t tail[128] = {0x80};
  // With 55 pending, pad is 1 and 9 bytes finish one block. With 56 pending, pad is 64 and 72
  // bytes make 128, or two blocks.
  const size_t pad = (pending_size_ < 56 ? 56 : 120) - pending_size_;
  for (int i = 0; i < 8; ++i) tail[pad + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  Update(tail, pad + 8);
  Sha256Digest digest;
  for (int i = 0; i < 8; ++i) {
    // Each state word is written out big-endian.
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(state_[i] >> (24 - 8 * j));
  }
  return digest;
}

std::string Sha256Hex(const Sha256Digest& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string text(64, '0');
  for (size_t i = 0; i < digest.size(); ++i) {
    // High nibble first.
    text[2 * i] = kHex[digest[i] >> 4];
    text[2 * i + 1] = kHex[digest[i] & 0xF];
  }
  return text;
}

}  // namespace cfgxlate
