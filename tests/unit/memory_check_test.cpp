// The memory check (--check-memory): the rule table against the manual and
// the README, page-shared pairs in one page, and the sweeps' cost when many
// placements crowd one page or one shared region. Findings and their texts
// are covered end to end by the golden cases; counts here are worked out by
// hand.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "memory_check/memory_check.h"
#include "memory_check/memory_rules.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

TEST(MemoryCheck, RuleTableIsWhatTheManualAndReadmeSay) { ExpectRulesDocumented(MemoryRules(), kMemoryRuleCount); }

// Placements built by hand, each read at a tag of its own.
class Layout {
 public:
  explicit Layout(int32_t page_size) : ctx_(fs_, console_, "cfgxlate") { ctx_.settings.PageSize = page_size; }

  const PartitionRecord& Partition(const char* name) {
    PartitionRecord& p = partitions_.emplace_back();
    p.PartitionName = name;
    return p;
  }
  void Region(const PartitionRecord& partition, uint64_t first, uint64_t length) {
    SourceSpot& spot = spots_.emplace_back();
    spot.Line = static_cast<int32_t>(spots_.size());
    spot.Order = static_cast<int64_t>(spots_.size());
    Placement p;
    p.first = first;
    p.length = length;
    p.partition = &partition;
    p.name = "r";
    p.region = &record_;
    p.spot = &spot;
    p.index = placements_.size();
    placements_.push_back(p);
  }
  // Findings per rule identifier.
  std::multiset<std::string> Rules() {
    std::multiset<std::string> rules;
    for (const MemoryFinding& f : FindMemoryFaults(ctx_, placements_)) rules.insert(MemoryRules()[f.rule].id);
    return rules;
  }

 private:
  MemoryFileSystem fs_;
  BufferConsole console_;
  TranslationContext ctx_;
  std::deque<PartitionRecord> partitions_;
  std::deque<SourceSpot> spots_;
  MemoryRegionRecord record_;
  std::vector<Placement> placements_;
};

TEST(MemoryCheck, PageSharedPairsEveryPartitionChangeInOnePage) {
  // One page of 4096 bytes, one-byte placements by address: A1 B1 A2 A3 B2.
  // Pairs of different partitions, the earlier ending before the later
  // begins: A1-B1, A1-B2, B1-A2, B1-A3, A2-B2, A3-B2.
  Layout layout(4096);
  const PartitionRecord& a = layout.Partition("A");
  const PartitionRecord& b = layout.Partition("B");
  layout.Region(a, 0x1000, 1);
  layout.Region(b, 0x1001, 1);
  layout.Region(a, 0x1002, 1);
  layout.Region(a, 0x1003, 1);
  layout.Region(b, 0x1004, 1);
  const std::multiset<std::string> rules = layout.Rules();
  EXPECT_EQ(rules.count("page-shared"), 6u);
  EXPECT_EQ(rules.count("address-alignment"), 4u);  // all but the first
  EXPECT_EQ(rules.size(), 10u);
}

TEST(MemoryCheck, CrowdedPagesAndSharedRegionsCostNoPassOverAllPairs) {
  // 200000 copies of one shared region, alternately in two partitions: one
  // shared region, no finding. 200000 one-byte placements of one partition
  // in one page of 1 GiB, each off the page boundary: only those findings.
  // A pass over all pairs would take some 4e10 steps here.
  constexpr uint64_t kCount = 200000;
  Layout layout(1 << 30);
  const PartitionRecord& a = layout.Partition("A");
  const PartitionRecord& b = layout.Partition("B");
  for (uint64_t i = 0; i < kCount; ++i) layout.Region(i % 2 == 0 ? a : b, 0x40000000, 0x1000);
  for (uint64_t i = 0; i < kCount; ++i) layout.Region(a, 0x80000001 + i, 1);
  const auto start = std::chrono::steady_clock::now();
  const std::multiset<std::string> rules = layout.Rules();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(rules.count("address-alignment"), kCount);
  EXPECT_EQ(rules.size(), kCount);
  EXPECT_LT(seconds, 20.0);
}

}  // namespace
}  // namespace cfgxlate::test
