// The log of one run in the SARIF 2.1.0 format that CI systems read: every
// report the run printed, in print order, with the rules they come under.
#pragma once

#include <memory>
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

// The log handed out in pieces, so that a run with many reports never holds
// it whole: the head (tool, rules, invocation), one piece per result, then
// the end. Joined, the pieces are one UTF-8 JSON document; the same log and
// invocation always give the same bytes.
class SarifLogPieces {
 public:
  SarifLogPieces(const DiagnosticLog& log, const SarifInvocation& invocation);
  ~SarifLogPieces();
  SarifLogPieces(const SarifLogPieces&) = delete;
  SarifLogPieces& operator=(const SarifLogPieces&) = delete;

  // The next piece into `piece`; false once every piece was handed out.
  bool Next(std::string& piece);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The whole log at once.
std::string SarifLogText(const DiagnosticLog& log, const SarifInvocation& invocation);

}  // namespace cfgxlate
