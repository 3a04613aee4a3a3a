// The shape of every check's rule table. A rule exists in one place: its
// row, which holds its identifier, its one-line description, its help text,
// the scope it runs on and its function; the rule's code sits in the file
// named after its identifier. A check lists its scopes (for the schedule
// check: each (sub-)schedule, each module schedule, each partition's
// periods, the whole run), gathers each scope once, and lets RunRules call
// every row of that scope on it.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

#include "checks/finding.h"
#include "core/context.h"
#include "core/diagnostic_log.h"

namespace cfgxlate {

// The function of a rule that runs on each `Scope` of its check, adding
// findings of type F.
template <typename Scope, typename F>
using RuleOn = void (*)(const TranslationContext& ctx, const Scope& scope, FindingSink<F>& found);

// One row. `Run` is a std::variant of the check's RuleOn types: which one
// a row holds is the scope it runs on.
template <typename Run>
struct CheckRule {
  const char* id;
  const char* description;  // one line
  const char* help;         // what to change
  Run run;
  // Filled by NumberRules: the row's position, which is the rule's place
  // in every order, and the texts as a run's log names the rule.
  size_t rule = 0;
  DiagnosticRule logged = {};
};

template <typename Row, size_t N, size_t... I>
constexpr std::array<Row, N> NumberRulesAt(const Row (&rows)[N], std::index_sequence<I...>) {
  return {Row{rows[I].id, rows[I].description, rows[I].help, rows[I].run, I,
              DiagnosticRule{rows[I].id, rows[I].description, rows[I].description, rows[I].help}}...};
}

// The table from its rows, each row told its position and its log texts.
template <typename Row, size_t N>
constexpr std::array<Row, N> NumberRules(const Row (&rows)[N]) {
  return NumberRulesAt(rows, std::make_index_sequence<N>());
}

// What a table must hold to, checked when it is compiled: identifiers that
// differ, and descriptions of one line.
template <typename Row, size_t N>
constexpr bool WellFormedRules(const std::array<Row, N>& rules) {
  for (size_t i = 0; i < N; ++i) {
    for (const char* c = rules[i].description; *c != '\0'; ++c) {
      if (*c == '\n') return false;
    }
    for (size_t j = 0; j < i; ++j) {
      const char* a = rules[i].id;
      const char* b = rules[j].id;
      while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
      }
      if (*a == *b) return false;
    }
  }
  return true;
}

// Calls every row of `rules` that runs on `Scope` on `scope`, in table
// order, adding their findings to `found`.
template <typename Scope, typename F, typename Row>
void RunRules(const TranslationContext& ctx, const Row* rules, size_t count, const Scope& scope,
              std::vector<F>& found) {
  for (size_t i = 0; i < count; ++i) {
    if (const auto* check = std::get_if<RuleOn<Scope, F>>(&rules[i].run)) {
      FindingSink<F> sink(found, rules[i].rule);
      (*check)(ctx, scope, sink);
    }
  }
}

}  // namespace cfgxlate
