// SHA-256 against the published examples of FIPS 180-2, in both engines,
// fed whole and in uneven pieces.
#include "util/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace cfgxlate {
namespace {

// Feeds the message in steps of `piece` bytes, and the last step takes only what is left. "abc"
// with pieces of 63 is one call of 3 bytes, and an empty message makes no call at all. Size must
// still count every byte fed.
std::string Digest(const std::string& message, Sha256::Engine engine, size_t piece) {
  Sha256 sha(engine);
  for (size_t at = 0; at < message.size(); at += piece)
    sha.Update(message.data() + at, std::min(piece, message.size() - at));
  EXPECT_EQ(sha.Size(), message.size());
  return Sha256Hex(sha.Finish());
}

void ExpectDigest(const std::string& message, const std::string& expected) {
  for (Sha256::Engine engine : {Sha256::Engine::kFastest, Sha256::Engine::kPortable}) {
    // A piece of message.size() + 1 feeds everything in one call. Pieces of 63, 64 and 65 land
    // just before, on and just after a 64-byte block edge.
    for (size_t piece : {message.size() + 1, size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{4096}}) {
      EXPECT_EQ(Digest(message, engine, piece), expected) << "pieces of " << piece;
    }
  }
}

TEST(Sha256, PublishedExamples) {
  ExpectDigest("abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  ExpectDigest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  ExpectDigest(std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, EmptyAndPaddingEdges) {
  ExpectDigest("", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // 55 bytes fit one padded block, 56 need a second.
  for (size_t size : {55, 56, 63, 64, 119, 120}) {
    const std::string message(size, 'x');
    // There is no published digest here, so the two engines are checked against each other, with
    // pieces of 7 and 200 cutting the blocks differently.
    EXPECT_EQ(Digest(message, Sha256::Engine::kFastest, 7), Digest(message, Sha256::Engine::kPortable, 200));
  }
}

}  // namespace
}  // namespace cfgxlate
