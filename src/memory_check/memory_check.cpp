/*
 * Runs every memory rule over the placements and sorts the findings. RunMemoryCheck also reports
 * them under the name Memory, at the severity that the check-memory setting gives.
 */
#include "memory_check/memory_check.h"

#include "checks/check_report.h"
#include "memory_check/memory_rules.h"

namespace cfgxlate {

MemoryFindings FindMemoryFaults(const TranslationContext& ctx, const std::vector<Placement>& placements) {
  MemoryFindings found;
  RunRules(ctx, MemoryRules(), kMemoryRuleCount, placements, found);
  SortFindings(found);
  return found;
}

MemoryFindings RunMemoryCheck(TranslationContext& ctx, const std::vector<Placement>& placements) {
  MemoryFindings findings = FindMemoryFaults(ctx, placements);
  ReportFindings(ctx, "Memory", MemoryRules(), findings, ctx.settings.CheckMemory);
  return findings;
}

}  // namespace cfgxlate
