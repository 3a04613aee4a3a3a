// Error and warning reporting. Every line goes to standard error as
// "<program>: <severity>: <text>". A fatal error throws FatalExit carrying
// its formatted lines; the driver prints them and ends the run with status 1.
//
// The Reporter is all a message needs: the console, the program name, the
// current input line and the warning switch. Code that only reads and
// reports (value parsing) takes it instead of the whole translation context.
//
// Every report goes through Emit; the named functions below are the
// documented kinds of report. When asked to (KeepLog), the Reporter also
// keeps every report it prints, as printed, in Log, from which the driver
// writes a log for other tools.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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
};

// How a report is printed, and what it does to the run.
enum class ReportLevel {
  Fatal,    // "error"; ends the run: thrown as FatalExit, printed where the run ends
  Error,    // "error", printed at once; the caller decides when the run ends
  Warning,  // "warning", printed at once
  Failure,  // "fatal", printed at once, and the run goes on (a file that did not close)
  Text,     // printed as it is, without prefixes (the usage text); an error for the log
};

// The input line a report is about, printed as "Line %d - " (or, with
// --diagnostics=gnu and a file, as "<file>:<line>: "). A report about no
// line (the default position) carries only the prefixes.
struct ReportPosition {
  bool NamesLine = false;  // false: the report is about no input line
  std::string_view File;   // empty before reading starts
  int32_t Line = 0;
  // The text of the tag at this position, when known: the detail equal to
  // it is the tag line the log shows.
  const char* TagLine = nullptr;
};

// The reader's current line.
ReportPosition CurrentPosition(const Reporter& report);

// The message as written in the source (what equal reports share, and what
// names their rule in the log), and the attribute an attribute report adds
// to its first line as ": <attribute>".
struct ReportMessage {
  ReportMessage(std::string_view text, const char* attribute = nullptr) : Text(text), Attribute(attribute) {}
  ReportMessage(const char* text) : ReportMessage(std::string_view(text)) {}
  ReportMessage(const std::string& text) : ReportMessage(std::string_view(text)) {}
  std::string_view Text;
  const char* Attribute;
};

// The one way a report is made: the first line is the message at the
// position, each detail present (not null) follows on a line of its own.
// `rule` names the check that found it, null for a documented message;
// `related` are the other places a finding names, for the log only.
void Emit(Reporter& report, ReportLevel level, const ReportPosition& position, ReportMessage message,
          std::initializer_list<const char*> details, const DiagnosticRule* rule,
          std::vector<RelatedPosition> related = {});

// Prints the lines of a fatal error and keeps it in the log.
void EmitFatalExit(Reporter& report, const FatalExit& fatal);

// "Line %d - <message>", then each present detail on a line of its own.
// With --diagnostics=gnu, once an input file is being read:
// "<file>:<line>: <severity>: <message>", each detail as
// "<file>:<line>: note: <detail>".
[[noreturn]] void FatalError(Reporter& report, std::string_view message, const char* detail1 = nullptr,
                             const char* detail2 = nullptr);
void Warning(Reporter& report, std::string_view message, const char* detail1 = nullptr, const char* detail2 = nullptr);

// "Line %d - <message>: <attribute>" (or without ": <attribute>" when there is
// none), then the tag line. The warning is not silenced by -w.
[[noreturn]] void AttributeError(Reporter& report, std::string_view message, const char* tag_line,
                                 const char* attribute);
void AttributeWarning(Reporter& report, std::string_view message, const char* tag_line, const char* attribute);

// A message about a tag read earlier, at an explicit file and line, laid out
// as FatalError's and Warning's; the detail (the tag line) follows on a line
// of its own. It is printed at once, errors included (the caller decides
// when the run ends), and -w does not silence it. `rule` names the check
// that found it, for the log; null for documented messages. `related` are
// the other tags the message names.
void ReportAtLine(Reporter& report, bool error, const std::string& file_name, int32_t line, std::string_view message,
                  const char* detail, const DiagnosticRule* rule, std::vector<RelatedPosition> related = {});

// Text printed as it is (the usage text), kept in the log as an error
// under the rule given.
void EmitPlainText(Reporter& report, const DiagnosticRule& rule, std::string_view text);

// "Error closing <file>: <reason>" with the severity word "fatal"; the run
// goes on.
void CloseError(Reporter& report, const std::string& file_name, const char* reason);

}  // namespace cfgxlate
