// How a check with rules of its own reports: each finding at the line and
// file of its tag, in the run's layout, as "<Check> check [RULE]: TEXT"
// followed by the tag line, and kept in the run's log under its rule, with
// the other tag it names as a related place.
#pragma once

#include <vector>

#include "checks/finding.h"
#include "core/context.h"
#include "core/diagnostic_log.h"

namespace cfgxlate {

// One finding; `check` is the check's name as messages begin ("Schedule").
void ReportFinding(TranslationContext& ctx, const char* check, const DiagnosticRule& rule, const Finding& finding,
                   bool error);

// Every finding, in order, under its row of `rules`: warnings, which -w
// does not silence, or with CheckMode::Error errors.
template <typename Row, typename F>
void ReportFindings(TranslationContext& ctx, const char* check, const Row* rules, const std::vector<F>& findings,
                    CheckMode mode) {
  const bool error = mode == CheckMode::Error;
  for (const F& finding : findings) ReportFinding(ctx, check, rules[finding.rule].logged, finding, error);
}

// Whether findings end the run: a check asked for as an error found any.
// The run then ends once every check asked for has reported, before any
// output is written.
inline bool FindingsEndRun(CheckMode mode, size_t findings) { return mode == CheckMode::Error && findings != 0; }

}  // namespace cfgxlate
