// A finding of a check that has rules of its own (the schedule check, and
// any check after it): the rule, the tag it is reported at, its text, and
// the other tag it names, if any, which a log gives as a related place.
// A check adds fields of its own by deriving from Finding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "model/source_spot.h"

namespace cfgxlate {

struct Finding {
  size_t rule = 0;                    // its row in the check's rule table
  const SourceSpot* spot = nullptr;   // the tag it is reported at
  std::string text;                   // after "<Check> check [RULE]: "
  const SourceSpot* other = nullptr;  // the other tag it names, or null
  // What stands at the other tag, in a few words ("The window of Alpha from
  // 0 ms to 5 ms"): the log's text for that place.
  std::string other_text;
};

// The order findings are reported in: by the reading order of the tags they
// are reported at, then by rule order, then by the reading order of the
// other tags they name (none first).
bool FindingBefore(const Finding& a, const Finding& b);

// Sorts into that order; findings alike in all three keep their rule's order.
template <typename F>
void SortFindings(std::vector<F>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const F& a, const F& b) { return FindingBefore(a, b); });
}

// Where a rule's function puts its findings: each one is stamped with the
// rule, so that a rule's code never names its own row.
template <typename F>
class FindingSink {
 public:
  FindingSink(std::vector<F>& findings, size_t rule) : findings_(findings), rule_(rule) {}

  // Adds a finding; the check's own fields are filled on the record returned.
  // A finding that names another tag says what stands there.
  F& Add(const SourceSpot& spot, const std::string& text, const SourceSpot* other = nullptr,
         const std::string& other_text = {}) {
    F& finding = findings_.emplace_back();
    finding.rule = rule_;
    finding.spot = &spot;
    finding.text = text;
    finding.other = other;
    finding.other_text = other_text;
    return finding;
  }

 private:
  std::vector<F>& findings_;
  size_t rule_;
};

}  // namespace cfgxlate
