// The log of one run in the SARIF 2.1.0 format that CI systems read: every
// report the run printed, in print order, with the rules they come under.
#pragma once

#include <string>
#include <vector>

#include "core/diagnostic_log.h"

namespace cfgxlate {

struct SarifInvocation {
  std::string ToolVersion;
  std::vector<std::string> Arguments;  // after the program name
  std::string WorkingDirectory;        // absolute, as the host names it
  int ExitCode = 0;
};

// The whole file, UTF-8 JSON; the same log and invocation always give the
// same bytes.
std::string SarifLogText(const DiagnosticLog& log, const SarifInvocation& invocation);

}  // namespace cfgxlate
