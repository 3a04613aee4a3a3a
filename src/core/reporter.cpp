/*
 * Every report is built here as a Diagnostic whose first line is the message (plus ": <attribute>"
 * when given) and whose further lines are the non-null details. Emit formats those lines with
 * PrintedLines, in the GNU layout or the classic "Line %d - " one. A Fatal report is not printed
 * here but thrown as FatalExit, to be printed and logged later by EmitFatalExit; every other level
 * goes to standard error at once and into the log when KeepLog is set. The named functions only
 * choose the level, the position and the rule.
 */
#include "core/reporter.h"

#include <cstring>

#include "core/documented_rules.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// "<program>: <severity>: <text>\n" (no newline added when text ends in one).
std::string MessageLine(const Reporter& report, const char* severity, std::string_view text) {
  // With program "cfgxlate", severity "warning" and text "Bad port", this gives "cfgxlate:
  // warning: Bad port\n".
  std::string line = report.ProgramName + ": " + severity + ": " + std::string(text);
  if (text.empty() || text.back() != '\n') line += '\n';
  return line;
}

// "<file>:<line>: <severity>: <text>\n": the layout compilers use, which
// editors and build logs jump from.
std::string GnuLine(const ReportPosition& at, const char* severity, std::string_view text) {
  std::string line(at.File);
  line += Format(":%d: %s: ", at.Line, severity);
  line += text;
  if (text.empty() || text.back() != '\n') line += '\n';
  return line;
}

const char* SeverityWord(ReportLevel level) {
  switch (level) {
    case ReportLevel::Warning:
      return "warning";
    case ReportLevel::Failure:
      return "fatal";
    default:
      return "error";
  }
}

// The printed lines: the first one's text, then the details (Lines).
std::string PrintedLines(const Reporter& report, ReportLevel level, const ReportPosition& at,
                         const std::vector<std::string>& lines) {
  // Only the first line is printed at this level; EmitPlainText passes no details, so nothing else
  // is dropped. Emit always pushes the message first, so lines[0] exists.
  if (level == ReportLevel::Text) return lines[0];
  const char* severity = SeverityWord(level);
  // Before any input there is no file to name.
  const bool gnu = at.NamesLine && report.Layout == DiagnosticsLayout::Gnu && !at.File.empty();
  std::string text;
  if (gnu) {
    text = GnuLine(at, severity, lines[0]);
  } else if (at.NamesLine) {
    text = MessageLine(report, severity, Format("Line %d - ", at.Line) + lines[0]);
  } else {
    text = MessageLine(report, severity, lines[0]);
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    // In the GNU layout details become notes at the same file and line; in the classic one they
    // get the program and severity prefix but no "Line %d - ".
    text += gnu ? GnuLine(at, "note", lines[i]) : MessageLine(report, severity, lines[i]);
  }
  return text;
}

void KeepInLog(Reporter& report, Diagnostic d) {
  // A run ended after its findings were reported carries no report of its own.
  if (!report.KeepLog || d.Lines.empty()) return;
  // The newline the printing adds or keeps is not part of a line.
  for (std::string& line : d.Lines) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
  }
  report.Log.push_back(std::move(d));
}

void EmitLines(Reporter& report, const std::string& lines) {
  // Standard output is flushed first so that what it already holds comes out ahead of the report.
  report.console.FlushOut();
  report.console.Err(lines);
}

}  // namespace

ReportPosition CurrentPosition(const Reporter& report) {
  // An empty tag buffer (before reading) gives a null TagLine, so no detail can be taken for the
  // tag line.
  return ReportPosition{true, report.FileName, report.LineNumber, report.TagLine[0] != '\0' ? report.TagLine : nullptr};
}

void Emit(Reporter& report, ReportLevel level, const ReportPosition& position, ReportMessage message,
          std::initializer_list<const char*> details, const DiagnosticRule* rule,
          std::vector<RelatedPosition> related) {
  Diagnostic d;
  // Only warnings are logged as warnings; Fatal, Error, Failure and Text are all logged as errors.
  d.Level = level == ReportLevel::Warning ? DiagnosticLevel::Warning : DiagnosticLevel::Error;
  d.Message = std::string(message.Text);
  d.Lines.push_back(d.Message);
  // The attribute goes onto the printed first line only; Message stays bare, so reports that
  // differ only in the attribute share it.
  if (message.Attribute != nullptr) d.Lines[0] += std::string(": ") + message.Attribute;
  for (const char* detail : details) {
    if (detail == nullptr) continue;
    // The first detail equal in content to the position's tag line marks it: with lines ["msg:
    // port", "<Port .../>"] TagLineIndex becomes 1.
    if (d.TagLineIndex < 0 && position.TagLine != nullptr && std::strcmp(detail, position.TagLine) == 0) {
      d.TagLineIndex = static_cast<int>(d.Lines.size());
    }
    d.Lines.push_back(detail);
  }
  // The log gets a file and line only when the position names a line of a file that is being read.
  if (position.NamesLine && !position.File.empty()) {
    d.FileName = std::string(position.File);
    d.Line = position.Line;
  }
  d.Rule = rule;
  d.Related = std::move(related);
  std::string lines = PrintedLines(report, level, position, d.Lines);
  // The lines are already formatted, so the catcher only has to print them and keep the
  // diagnostic.
  if (level == ReportLevel::Fatal) throw FatalExit{std::move(lines), std::move(d)};
  EmitLines(report, lines);
  KeepInLog(report, std::move(d));
}

void EmitFatalExit(Reporter& report, const FatalExit& fatal) {
  EmitLines(report, fatal.lines);
  KeepInLog(report, fatal.diagnostic);
}

void FatalError(Reporter& report, std::string_view message, const char* detail1, const char* detail2) {
  Emit(report, ReportLevel::Fatal, CurrentPosition(report), message, {detail1, detail2}, nullptr);
  throw FatalExit{};  // not reached: a fatal report throws its own
}

void Warning(Reporter& report, std::string_view message, const char* detail1, const char* detail2) {
  // Only this function is silenced by -w; AttributeWarning and ReportAtLine do not check Warnings.
  if (report.Warnings == 0) return;
  Emit(report, ReportLevel::Warning, CurrentPosition(report), message, {detail1, detail2}, nullptr);
}

void AttributeError(Reporter& report, std::string_view message, const char* tag_line, const char* attribute) {
  // A null tag line becomes an empty detail, so the report still has its second line.
  Emit(report, ReportLevel::Fatal, CurrentPosition(report), {message, attribute}, {tag_line == nullptr ? "" : tag_line},
       nullptr);
  throw FatalExit{};  // not reached
}

void AttributeWarning(Reporter& report, std::string_view message, const char* tag_line, const char* attribute) {
  Emit(report, ReportLevel::Warning, CurrentPosition(report), {message, attribute},
       {tag_line == nullptr ? "" : tag_line}, nullptr);
}

void ReportAtLine(Reporter& report, bool error, const std::string& file_name, int32_t line, std::string_view message,
                  const char* detail, const DiagnosticRule* rule, std::vector<RelatedPosition> related) {
  // The detail is the named tag's own line.
  Emit(report, error ? ReportLevel::Error : ReportLevel::Warning, ReportPosition{true, file_name, line, detail},
       message, {detail}, rule, std::move(related));
}

void EmitPlainText(Reporter& report, const DiagnosticRule& rule, std::string_view text) {
  // The default position names no line, so the text gets no prefix at all.
  Emit(report, ReportLevel::Text, ReportPosition{}, text, {}, &rule);
}

void CloseError(Reporter& report, const std::string& file_name, const char* reason) {
  const std::string text = "Error closing " + file_name + ": " + reason;
  // Failure prints "fatal" but does not throw, so the run goes on.
  Emit(report, ReportLevel::Failure, ReportPosition{}, text, {}, &ClosingRule());
}

}  // namespace cfgxlate
