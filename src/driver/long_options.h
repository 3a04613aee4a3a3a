// The long options ("--name"), as one table: each row names an option, says
// how it takes a value, sets the settings from it and carries the line that
// --help lists for it.
#pragma once

#include <string>
#include <vector>

#include "model/settings.h"

namespace cfgxlate {

enum class OptionValue {
  kNone,      // "--name" alone
  kRequired,  // "--name=value", or "--name value"
  kAttached,  // may be left out, so only as "--name=value"
};

struct LongOption {
  const char* name;  // without the leading "--"
  OptionValue value;
  const char* value_text;  // the value as the listing shows it after the name
  // Sets the settings; `value` is nullptr when none was given. False
  // refuses the value.
  bool (*apply)(ModuleSettings& settings, const std::string* value);
  const char* help;  // one line
};

// Every long option, in the order --help lists them.
const std::vector<LongOption>& LongOptions();

// Decodes the long option argv[*i], moving *i past a value taken from the
// next argument. False for an unknown option or a missing or refused value.
bool DecodeLongOption(ModuleSettings& settings, int argc, const char* const* argv, int* i);

// "long options:" and a line for each option, laid out as the usage text's
// lines are.
std::string LongOptionsText();

}  // namespace cfgxlate
