// What a run reported, as it was printed: the record from which a
// machine-readable log of the run is written afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cfgxlate {

// A finding that names its own rule (checks beyond the documented
// messages): the id is stable across versions, the texts tell what the
// finding means and what to do about it.
struct DiagnosticRule {
  const char* Id;
  const char* ShortDescription;
  const char* FullDescription;
  const char* HelpText;
};

enum class DiagnosticLevel { Error, Warning };

// Another place a finding names (the other window of an overlap): the file
// as the gnu layout names it, the line, and what stands there.
struct RelatedPosition {
  std::string FileName;
  int32_t Line = 0;
  std::string Text;
};

struct Diagnostic {
  DiagnosticLevel Level = DiagnosticLevel::Error;
  // The message as written in the source, without an attribute name or
  // any detail: what equal reports share.
  std::string Message;
  // Every printed line's text after its prefixes, in print order: the
  // message line first, then the details.
  std::vector<std::string> Lines;
  // The input file as the gnu layout names it, and the line; empty when
  // the report names no input line (before reading starts).
  std::string FileName;
  int32_t Line = 0;
  // Index in Lines of the detail that is the tag line being reported, or -1.
  int TagLineIndex = -1;
  const DiagnosticRule* Rule = nullptr;  // null: a documented message
  std::vector<RelatedPosition> Related;  // for the log only; not printed
};

using DiagnosticLog = std::vector<Diagnostic>;

}  // namespace cfgxlate
