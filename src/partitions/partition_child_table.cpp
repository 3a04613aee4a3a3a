#include "partitions/partition_child_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace cfgxlate {

namespace {

constexpr size_t kChildCount = std::size(kPartitionChildElements);

// Partition children are the bulk of a large module's lines, so the lookup
// compares only the few spellings with the line's first letter.
struct ChildIndex {
  // The entries whose name begins with byte c are order[first[c]] up to
  // order[first[c + 1]].
  std::array<uint8_t, 129> first{};
  std::array<uint8_t, kChildCount> order{};
};

constexpr ChildIndex BuildChildIndex() {
  ChildIndex index;
  size_t filled = 0;
  for (size_t c = 0; c < 128; ++c) {
    index.first[c] = static_cast<uint8_t>(filled);
    for (size_t i = 0; i < kChildCount; ++i) {
      if (static_cast<unsigned char>(kPartitionChildElements[i].spelling[1]) == c) {
        index.order[filled++] = static_cast<uint8_t>(i);
      }
    }
  }
  index.first[128] = static_cast<uint8_t>(filled);
  return index;
}

constexpr ChildIndex kChildIndex = BuildChildIndex();

constexpr bool Begins(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// What lets the index replace a first-match scan of the table.
constexpr bool NoSpellingBeginsAnother() {
  for (size_t i = 0; i < kChildCount; ++i) {
    for (size_t j = 0; j < kChildCount; ++j) {
      if (i != j && Begins(kPartitionChildElements[j].spelling, kPartitionChildElements[i].spelling)) return false;
    }
  }
  return true;
}

static_assert(NoSpellingBeginsAnother(), "a spelling of a partition child begins another one");
static_assert(kChildIndex.first[128] == kChildCount, "a partition child spelling begins with a byte above 127");

}  // namespace

const PartitionChildElement* FindPartitionChild(std::string_view tag_line) {
  if (tag_line.size() < 2 || tag_line[0] != '<') return nullptr;
  const bool end_tag = tag_line[1] == '/';
  // The line from the element name on, compared with each spelling's.
  const size_t offset = end_tag ? 2 : 1;
  const char* named = tag_line.data() + offset;
  const size_t left = tag_line.size() - offset;
  if (left == 0) return nullptr;
  const unsigned char letter = static_cast<unsigned char>(named[0]);
  if (letter >= 128) return nullptr;
  for (size_t k = kChildIndex.first[letter]; k < kChildIndex.first[letter + 1]; ++k) {
    const PartitionChildElement& child = kPartitionChildElements[kChildIndex.order[k]];
    const size_t length = child.spelling.size() - 1;
    const char* spelled = child.spelling.data() + 1;
    // The closing blank or ">" first: it tells most other elements apart.
    if (length > left || named[length - 1] != spelled[length - 1]) continue;
    if (std::memcmp(named, spelled, length) != 0 || (end_tag && !child.IsBlockWrapper())) continue;
    return &child;
  }
  return nullptr;
}

}  // namespace cfgxlate
