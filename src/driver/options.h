// Command-line decoding into ModuleSettings.
#pragma once

#include <string>

#include "core/context.h"

namespace cfgxlate {

// The usage text, shown for every command-line error.
std::string UsageText(const std::string& program_name);

// The usage text and the long options, for --help.
std::string HelpText(const std::string& program_name);

// "cfgxlate <version>" and a newline, for --version.
std::string VersionText();
std::string ToolVersion();

// Where the value of a single-dash switch is: none for a switch that takes
// no value; otherwise within the argument from `attached` ("-b=3", "-o=x"),
// or, when that is null, the whole next argument ("-b 3", "-l Ada").
struct SwitchValue {
  bool takes_value = false;
  const char* attached = nullptr;
};
SwitchValue ValueOfSwitch(const char* arg);

// Decodes argv[1..argc-1] into ctx.settings. Returns false when the usage
// text must be printed (an unknown long option too). A bad -b value is a fatal error (thrown).
bool DecodeOptions(TranslationContext& ctx, int argc, const char* const* argv);

// After decoding: the integrate-file name, FirstVirtualUserObject and the
// page-size check.
void DeriveSettings(TranslationContext& ctx);

}  // namespace cfgxlate
