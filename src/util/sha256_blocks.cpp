/*
 * Applies the SHA-256 compression function in place to an eight-word state, a to h in state[0..7],
 * over runs of whole 64-byte blocks. The portable version expands each block into 64 schedule
 * words and runs 64 rounds. On x86-64 with a GCC-compatible compiler, a second version uses the
 * SHA extension intrinsics, compiled per function through a target attribute. Whether the
 * processor has those instructions is probed once with CPUID. Elsewhere the probe reports false
 * and the CPU entry falls back to the portable code. Both versions leave the same state, so a
 * caller can use either.
 */
#include "util/sha256_blocks.h"

#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
// Only GCC-compatible x86-64 builds get the instruction path; all others compile the stubs at the
// end.
#define CFGXLATE_SHA_EXTENSIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace cfgxlate {

namespace {

// The first 32 bits of the fractional parts of the cube roots of the first
// 64 primes.
alignas(16) constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Every call passes n from 2 to 25, so neither shift reaches 32.
inline uint32_t Rotate(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

void Sha256BlocksPortable(uint32_t state[8], const uint8_t* blocks, size_t count) {
  for (; count > 0; --count, blocks += 64) {
    uint32_t w[64];
    for (size_t i = 0; i < 16; ++i) {
      // Big-endian words.
      w[i] = static_cast<uint32_t>(blocks[4 * i]) << 24 | static_cast<uint32_t>(blocks[4 * i + 1]) << 16 |
             static_cast<uint32_t>(blocks[4 * i + 2]) << 8 | blocks[4 * i + 3];
    }
    for (int i = 16; i < 64; ++i) {
      const uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
      // Each schedule word comes from W[t-16], σ0 of W[t-15], W[t-7] and σ1 of W[t-2].
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
      // Σ1 of e plus the choice of f or g by e, with the round constant and the schedule word.
      const uint32_t t1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
      // Σ0 of a plus the majority of a, b and c.
      const uint32_t t2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // The block's result is added into the chaining state.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
  }
}

#ifdef CFGXLATE_SHA_EXTENSIONS

namespace {

bool ProbeSha256CpuInstructions() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  // Leaf 1 ECX reports SSSE3 and SSE4.1, and leaf 7 subleaf 0 EBX reports SHA. Either call returns
  // 0 when its leaf is past the highest one the processor supports.
  if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
  const bool ssse3 = (c & bit_SSSE3) != 0, sse41 = (c & bit_SSE4_1) != 0;
  if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
  return ssse3 && sse41 && (b & bit_SHA) != 0;
}

}  // namespace

// Asked once: in a virtual machine every CPUID traps to the host, and a run
// digests hundreds of files.
bool Sha256CpuInstructionsAvailable() {
  // A function-local static is initialised once, even with several threads.
  static const bool available = ProbeSha256CpuInstructions();
  return available;
}

// Enables the instructions for these functions alone, so the rest of the file still runs on
// processors without them.
#define CFGXLATE_SHA_TARGET __attribute__((target("sha,ssse3,sse4.1")))

namespace {

// Four rounds of the 64, with the message schedule worked out in `m`, the
// last four groups of four words (group g in m[g % 4]).
template <size_t group>
CFGXLATE_SHA_TARGET __attribute__((always_inline)) inline void FourRounds(__m128i m[4], __m128i& abef, __m128i& cdgh) {
  // _mm_load_si128 needs 16-byte alignment, which the alignas on kRound and the offset 4 * group
  // give. The result is W + K for rounds 4g to 4g+3.
  __m128i words = _mm_add_epi32(m[group % 4], _mm_load_si128(reinterpret_cast<const __m128i*>(kRound + 4 * group)));
  // Each rnds2 runs two rounds on the low two words; the shuffle below moves the high two down.
  cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
  // Finishes the schedule of group g+1, needed only for groups 4 to 15. msg2 adds the σ1 terms
  // after W[t-7] is added.
  if (group >= 3 && group <= 14) {
    // The next group's words: W[t] from W[t-16], W[t-15], W[t-7], W[t-2].
    __m128i& next = m[(group + 1) % 4];
    next = _mm_add_epi32(next, _mm_alignr_epi8(m[group % 4], m[(group + 3) % 4], 4));
    next = _mm_sha256msg2_epu32(next, m[group % 4]);
  }
  words = _mm_shuffle_epi32(words, 0x0E);
  abef = _mm_sha256rnds2_epu32(abef, cdgh, words);
  // Starts group g+3 in the slot of group g-1 (the same slot mod 4) with the σ0 terms. The last
  // group is 15, so g stops at 12.
  if (group >= 1 && group <= 12) m[(group + 3) % 4] = _mm_sha256msg1_epu32(m[(group + 3) % 4], m[group % 4]);
}

// The fold expands 16 calls with a constant group, so each % and test is settled when compiling.
template <size_t... groups>
CFGXLATE_SHA_TARGET __attribute__((always_inline)) inline void AllRounds(__m128i m[4], __m128i& abef, __m128i& cdgh,
                                                                         std::index_sequence<groups...>) {
  (FourRounds<groups>(m, abef, cdgh), ...);
}

}  // namespace

CFGXLATE_SHA_TARGET void Sha256BlocksWithCpu(uint32_t state[8], const uint8_t* blocks, size_t count) {
  // Big-endian words of each 16 bytes.
  const __m128i swap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  // The instructions keep the state as (A, B, E, F) and (C, D, G, H).
  __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state));
  __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4));
  // The loads give lanes a,b,c,d and e,f,g,h. Swapping pairs and reversing, then alignr and a
  // blend of the high 64 bits, build ABEF and CDGH.
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  for (; count > 0; --count, blocks += 64) {
    // Kept for the feed-forward addition after the 64 rounds.
    const __m128i abef_before = abef, cdgh_before = cdgh;
    __m128i m[4];
    for (size_t i = 0; i < 4; ++i) {
      // Byte-swaps each 32-bit word to big-endian.
      m[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)), swap);
    }
    // 16 groups of 4 rounds.
    AllRounds(m, abef, cdgh, std::make_index_sequence<16>());
    abef = _mm_add_epi32(abef, abef_before);
    cdgh = _mm_add_epi32(cdgh, cdgh_before);
  }
  // The same rearrangement undone, back to a,b,c,d,e,f,g,h order.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  dcba = _mm_blend_epi16(feba, dchg, 0xF0);
  hgfe = _mm_alignr_epi8(dchg, feba, 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), dcba);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), hgfe);
}

#else

// Without the extensions, Sha256 always picks the portable code; this stub only keeps the link
// whole.
bool Sha256CpuInstructionsAvailable() { return false; }

void Sha256BlocksWithCpu(uint32_t state[8], const uint8_t* blocks, size_t count) {
  Sha256BlocksPortable(state, blocks, count);
}

#endif

}  // namespace cfgxlate
