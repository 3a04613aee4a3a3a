/*
 * Orders findings by three keys, each compared only when the earlier ones tie; a missing other tag
 * counts as reading order -1.
 */
#include "checks/finding.h"

namespace cfgxlate {

bool FindingBefore(const Finding& a, const Finding& b) {
  if (a.spot->Order != b.spot->Order) return a.spot->Order < b.spot->Order;
  if (a.rule != b.rule) return a.rule < b.rule;
  const int64_t a_other = a.other != nullptr ? a.other->Order : -1;
  const int64_t b_other = b.other != nullptr ? b.other->Order : -1;
  return a_other < b_other;
}

}  // namespace cfgxlate
