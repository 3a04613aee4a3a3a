// The rules a log files reports under when no check named one: every
// documented message has its own, under the id pinned for it
// (pinned_rule_ids.h), described by the report's level; the usage text and
// a file that did not close have one each.
#pragma once

#include <string>

#include "core/diagnostic_log.h"
#include "core/pinned_rule_ids.h"

namespace cfgxlate {

// The rule of the usage text and the rule of "Error closing".
const DiagnosticRule& UsageRule();
const DiagnosticRule& ClosingRule();

// A rule as the log describes it.
struct RuleDescription {
  std::string Id;
  std::string ShortDescription;
  std::string FullDescription;
  std::string HelpText;
};

// The rule of a kept report: the one it names, or the one of its
// documented message, described by the report's level.
RuleDescription RuleOfReport(const Diagnostic& d);

}  // namespace cfgxlate
