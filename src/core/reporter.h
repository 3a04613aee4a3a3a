// Error and warning reporting. Every line goes to standard error as
// "<program>: <severity>: <text>". A fatal error throws FatalExit carrying
// its formatted lines; the driver prints them and ends the run with status 1.
//
// The Reporter is all a message needs: the console, the program name, the
// current input line and the warning switch. Code that only reads and
// reports (attribute scanning, value parsing) takes it instead of the
// whole translation context; so it also keeps the attribute lookups' index
// of the last tag line they read.
//
// When asked to (KeepLog), the Reporter also keeps every report it prints,
// as printed, in Log, from which the driver writes a log for other tools.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/attribute_index.h"
#include "core/diagnostic_log.h"
#include "model/settings.h"
#include "util/console.h"

namespace cfgxlate {

struct FatalExit {
  std::string lines;
  Diagnostic diagnostic;  // the same report, for the log
};

class Reporter {
 public:
  // The line number, the file name, the tag line and the warning switch are
  // owned elsewhere (by the reader and the settings) and read at the moment
  // of each report.
  Reporter(Console& console, std::string program_name, const int32_t& line_number, const std::string& file_name,
           const char* tag_line, const int32_t& warnings, const DiagnosticsLayout& layout)
      : console(console),
        ProgramName(std::move(program_name)),
        LineNumber(line_number),
        FileName(file_name),
        TagLine(tag_line),
        Warnings(warnings),
        Layout(layout) {}
  Reporter(const Reporter&) = delete;
  Reporter& operator=(const Reporter&) = delete;

  Console& console;
  const std::string ProgramName;
  const int32_t& LineNumber;
  // The input file being read, as opened; empty before reading starts. After
  // reading it stays the XML file given.
  const std::string& FileName;
  // The reader's last tag line (NUL-terminated, empty before reading).
  const char* const TagLine;
  const int32_t& Warnings;  // 0 with -w
  const DiagnosticsLayout& Layout;
  bool KeepLog = false;
  DiagnosticLog Log;
  AttributeIndex Attributes;
};

// "<program>: <severity>: <text>\n" (no newline added when text ends in one).
std::string MessageLine(const Reporter& report, const char* severity, std::string_view text);

// Writes lines to standard error after flushing standard output.
void EmitMessageLines(Reporter& report, const std::string& lines);

// Keeps a printed report in the log when the run keeps one; the lines
// without the newline their printing ends in.
void KeepInLog(Reporter& report, Diagnostic d);

// Prints the lines of a fatal error and keeps it in the log.
void EmitFatalExit(Reporter& report, const FatalExit& fatal);

// "Line %d - <message>", then each present detail on a line of its own.
// With --diagnostics=gnu, once an input file is being read:
// "<file>:<line>: <severity>: <message>", each detail as
// "<file>:<line>: note: <detail>".
[[noreturn]] void FatalError(Reporter& report, std::string_view message, const char* detail1 = nullptr,
                             const char* detail2 = nullptr);
void Warning(Reporter& report, std::string_view message, const char* detail1 = nullptr, const char* detail2 = nullptr);

// The same lines for a finding that names its own rule.
[[noreturn]] void FatalError(Reporter& report, const DiagnosticRule& rule, std::string_view message,
                             const char* detail1 = nullptr, const char* detail2 = nullptr);
void Warning(Reporter& report, const DiagnosticRule& rule, std::string_view message, const char* detail1 = nullptr,
             const char* detail2 = nullptr);

// "Line %d - <message>: <attribute>" (or without ": <attribute>" when there is
// none), then the tag line. The warning is not silenced by -w.
[[noreturn]] void AttributeError(Reporter& report, std::string_view message, const char* tag_line,
                                 const char* attribute);
void AttributeWarning(Reporter& report, std::string_view message, const char* tag_line, const char* attribute);

// A message about a tag read earlier, at an explicit file and line, laid out
// as FatalError's and Warning's; the detail (the tag line) follows on a line
// of its own. It is printed at once, errors included (the caller decides
// when the run ends), and -w does not silence it. `rule` names the check
// that found it, for the log; null for documented messages.
void ReportAtLine(Reporter& report, bool error, const std::string& file_name, int32_t line, std::string_view message,
                  const char* detail, const DiagnosticRule* rule);

// Text printed as it is (the usage text), kept in the log as an error
// under the rule given.
void EmitPlainText(Reporter& report, const DiagnosticRule& rule, std::string_view text);

// "Error closing <file>: <reason>" with the severity word "fatal"; the run
// goes on.
void CloseError(Reporter& report, const std::string& file_name, const char* reason);

}  // namespace cfgxlate
