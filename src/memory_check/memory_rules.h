// The rules of the memory check: one table with one row per rule, of the
// same shape as every check's (checks/check_rules.h). A rule's code is in
// the file named after its identifier (page-shared: page_shared.cpp).
#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "checks/check_rules.h"
#include "memory_check/memory_findings.h"

namespace cfgxlate {

// Every memory rule runs on the module's placements as a whole.
using OnThePlacements = RuleOn<std::vector<Placement>, MemoryFinding>;
using MemoryRuleRun = std::variant<OnThePlacements>;

using MemoryRuleInfo = CheckRule<MemoryRuleRun>;

// The table in rule order; kMemoryRuleCount rows.
const MemoryRuleInfo* MemoryRules();
extern const size_t kMemoryRuleCount;

}  // namespace cfgxlate
