/*
 * Long options are held in one table whose rows give the name, the kind of value taken, the
 * spelling shown in the help, a setter and the help text. DecodeLongOption splits "--name=value",
 * finds the row by exact name, checks the value against the row's kind, and hands it to the
 * setter, which writes ModuleSettings. It returns false for an unknown name, a value that is
 * missing or not allowed, or a value the setter rejects. LongOptionsText lays out the same table
 * as help text, so decoding and help cannot drift apart.
 */
#include "driver/long_options.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace cfgxlate {

namespace {

// The value is ignored; rows of kind kNone only reach this setter without one.
template <bool ModuleSettings::*Flag>
bool SetFlag(ModuleSettings& settings, const std::string* /*value*/) {
  settings.*Flag = true;
  return true;
}

template <std::string ModuleSettings::*FileName>
bool SetFileName(ModuleSettings& settings, const std::string* value) {
  // Rows of kind kRequired always pass a value, so it is never null; an empty one, as in
  // "--sarif=", is rejected.
  if (value->empty()) return false;
  settings.*FileName = *value;
  return true;
}

// Sets `field` to the value `text` names among `keywords`; false when it
// names none.
template <typename Value, size_t N>
bool SetKeyword(const std::string& text, const std::pair<const char*, Value> (&keywords)[N], Value& field) {
  // Matching is exact and case-sensitive; the first matching keyword wins.
  for (const auto& [keyword, value] : keywords) {
    if (text == keyword) {
      field = value;
      return true;
    }
  }
  return false;
}

template <CheckMode ModuleSettings::*Mode>
bool SetCheckMode(ModuleSettings& settings, const std::string* value) {
  static constexpr std::pair<const char*, CheckMode> kModes[] = {{"warn", CheckMode::Warn},
                                                                 {"error", CheckMode::Error}};
  // "--check-memory" alone sets Warn and "--check-memory=error" sets Error; "--check-memory="
  // passes an empty value, which names no keyword and fails.
  if (value != nullptr) return SetKeyword(*value, kModes, settings.*Mode);
  settings.*Mode = CheckMode::Warn;
  return true;
}

// --check: every check the program has.
bool SetEveryCheck(ModuleSettings& settings, const std::string* value) {
  // The && stops at the first failure, so a bad value fails on the schedule check and leaves the
  // memory check as it was; a good one sets both.
  return SetCheckMode<&ModuleSettings::CheckSchedule>(settings, value) &&
         SetCheckMode<&ModuleSettings::CheckMemory>(settings, value);
}

bool SetDiagnostics(ModuleSettings& settings, const std::string* value) {
  static constexpr std::pair<const char*, DiagnosticsLayout> kLayouts[] = {{"classic", DiagnosticsLayout::Classic},
                                                                           {"gnu", DiagnosticsLayout::Gnu}};
  // This row is kNone-free kRequired, so the value is never null.
  return SetKeyword(*value, kLayouts, settings.Diagnostics);
}

std::string Spelling(const LongOption& option) { return std::string("--") + option.name + option.value_text; }

}  // namespace

const std::vector<LongOption>& LongOptions() {
  // Built once on the first call; the row order is the order of the help listing.
  static const std::vector<LongOption> options = {
      {"check", OptionValue::kAttached, "[=warn|error]", SetEveryCheck,
       "Run every check (schedule, memory); findings are warnings (default) or errors"},
      {"check-memory", OptionValue::kAttached, "[=warn|error]", SetCheckMode<&ModuleSettings::CheckMemory>,
       "Check the memory placements; findings are warnings (default) or errors"},
      {"check-schedule", OptionValue::kAttached, "[=warn|error]", SetCheckMode<&ModuleSettings::CheckSchedule>,
       "Check the schedules; findings are warnings (default) or errors"},
      {"depfile", OptionValue::kRequired, " <file>", SetFileName<&ModuleSettings::DepFileName>,
       "Write the inputs read to <file> as make dependencies"},
      {"diagnostics", OptionValue::kRequired, " classic|gnu", SetDiagnostics, "Layout of messages (default = classic)"},
      {"help", OptionValue::kNone, "", SetFlag<&ModuleSettings::ShowHelp>,
       "This listing, with the long options, on standard output"},
      {"memory-svg", OptionValue::kRequired, " <file>", SetFileName<&ModuleSettings::MemorySvgFileName>,
       "Draw the memory placements in <file> as an SVG memory map"},
      {"model-json", OptionValue::kRequired, " <file>", SetFileName<&ModuleSettings::ModelJsonFileName>,
       "Write the resolved configuration and the run's files to <file> as JSON"},
      {"print-schema", OptionValue::kNone, "", SetFlag<&ModuleSettings::PrintSchema>,
       "Print the XML Schema of the configuration files and exit"},
      {"sarif", OptionValue::kRequired, " <file>", SetFileName<&ModuleSettings::SarifFileName>,
       "Also write every message to <file> as a SARIF 2.1.0 log"},
      {"schedule-svg", OptionValue::kRequired, " <file>", SetFileName<&ModuleSettings::ScheduleSvgFileName>,
       "Draw the module schedules in <file> as an SVG picture"},
      {"version", OptionValue::kNone, "", SetFlag<&ModuleSettings::ShowVersion>, "Print the version and exit"},
  };
  return options;
}

bool DecodeLongOption(ModuleSettings& settings, int argc, const char* const* argv, int* i) {
  // The first two characters are skipped unread, so the caller must pass an argument that starts
  // with "--".
  std::string name = argv[*i] + 2;
  std::string value;
  bool has_value = false;
  // Only the first "=" splits, so "--sarif=a=b.json" gives the value "a=b.json".
  const size_t equals = name.find('=');
  if (equals != std::string::npos) {
    value = name.substr(equals + 1);
    name.resize(equals);
    has_value = true;
  }
  const std::vector<LongOption>& options = LongOptions();
  const auto option =
      std::find_if(options.begin(), options.end(), [&name](const LongOption& row) { return name == row.name; });
  if (option == options.end()) return false;
  switch (option->value) {
    case OptionValue::kNone:
      // A value is refused here, so "--help=yes" fails.
      return !has_value && option->apply(settings, nullptr);
    case OptionValue::kAttached:
      // Only an attached "=value" counts; the next argument is never taken.
      return option->apply(settings, has_value ? &value : nullptr);
    case OptionValue::kRequired:
      if (!has_value) {
        // "--depfile deps.d" takes the next argument and advances *i past it; when there is none,
        // false is returned and *i is left unchanged.
        if (*i + 1 >= argc) return false;
        value = argv[++*i];
      }
      return option->apply(settings, &value);
  }
  return false;
}

std::string LongOptionsText() {
  size_t widest = 0;
  // The widest spelling is found first: "--check-schedule[=warn|error]" has 29 characters, so
  // "--help" (6) is padded with 29 + 2 - 6 = 25 blanks.
  for (const LongOption& option : LongOptions()) widest = std::max(widest, Spelling(option).size());
  std::string text = "long options:\n";
  for (const LongOption& option : LongOptions()) {
    const std::string spelling = Spelling(option);
    // Descriptions in one column, two blanks after the longest spelling.
    text += "    " + spelling + std::string(widest + 2 - spelling.size(), ' ') + option.help + "\n";
  }
  return text;
}

}  // namespace cfgxlate
