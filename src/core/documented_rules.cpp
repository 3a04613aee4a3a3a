/*
 * Supplies the rule texts a log gives a report. The two fixed rules are function statics, so a
 * report can keep their addresses for the whole run. Any other report gets a description built
 * from its own message and level.
 */
#include "core/documented_rules.h"

namespace cfgxlate {

const DiagnosticRule& UsageRule() {
  // Built on the first call only and returned by reference ever after.
  static const DiagnosticRule rule{
      "usage", "The command line does not follow the usage text.",
      "An unknown option, an option without its value, a second file argument or no file argument: the usage "
      "text was printed and nothing was translated.",
      "Correct the command line against the usage text; cfgxlate --help prints it, with the long options."};
  return rule;
}

const DiagnosticRule& ClosingRule() {
  // Not an error that stops the run, which the documented messages' rules
  // describe.
  static const DiagnosticRule rule{
      "error-closing", "Error closing",
      "The system reported an error when the input file was closed after reading; the run went on.",
      "Check the storage that holds the configuration, then translate again."};
  return rule;
}

RuleDescription RuleOfReport(const Diagnostic& d) {
  if (d.Rule != nullptr) {
    const DiagnosticRule& r = *d.Rule;
    return RuleDescription{r.Id, r.ShortDescription, r.FullDescription, r.HelpText};
  }
  // Without a named rule, the id is the one pinned for the exact message text, else one derived
  // from it; the message itself becomes the short description.
  const char* pinned = PinnedIdOf(d.Message);
  RuleDescription rule{pinned != nullptr ? pinned : RuleIdFromMessage(d.Message), d.Message, "", ""};
  // The level has only two values, so the else branch describes warnings.
  if (d.Level == DiagnosticLevel::Error) {
    rule.FullDescription = "The translation stopped at this error and the run ended with status 1.";
    rule.HelpText =
        "Correct the configuration at the line the result names (a detail line shows the tag as it was read), "
        "or the command line when it names none, and translate again.";
  } else {
    rule.FullDescription = "A warning: the translation went on and wrote its outputs.";
    rule.HelpText = "Check that the configuration at the line the result names says what was meant.";
  }
  return rule;
}

}  // namespace cfgxlate
