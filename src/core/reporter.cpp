#include "core/reporter.h"

#include <cstring>

#include "util/text.h"

namespace cfgxlate {

namespace {

// Messages name the file and line in the layout compilers use, which editors
// and build logs jump from; before any input there is none to name.
bool GnuLayout(const Reporter& report) { return report.Layout == DiagnosticsLayout::Gnu && !report.FileName.empty(); }

std::string GnuLineAt(const std::string& file_name, int32_t line_number, const char* severity, std::string_view text) {
  std::string line = Format("%s:%d: %s: ", file_name.c_str(), line_number, severity);
  line += text;
  if (text.empty() || text.back() != '\n') line += '\n';
  return line;
}

std::string GnuLine(const Reporter& report, const char* severity, std::string_view text) {
  return GnuLineAt(report.FileName, report.LineNumber, severity, text);
}

std::string FirstLine(const Reporter& report, const char* severity, const std::string& message) {
  if (GnuLayout(report)) return GnuLine(report, severity, message);
  return MessageLine(report, severity, Format("Line %d - ", report.LineNumber) + message);
}

std::string DetailLine(const Reporter& report, const char* severity, std::string_view detail) {
  if (GnuLayout(report)) return GnuLine(report, "note", detail);
  return MessageLine(report, severity, detail);
}

// A printed text as a log line: the newline the printing adds or keeps is
// not part of it.
std::string LogLine(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return std::string(text);
}

// The report as the log keeps it: the first line's text, then the details.
Diagnostic Describe(const Reporter& report, DiagnosticLevel level, std::string_view message, std::string first,
                    const char* detail1, const char* detail2, const DiagnosticRule* rule) {
  Diagnostic d;
  d.Level = level;
  d.Message = std::string(message);
  d.Lines.push_back(std::move(first));
  for (const char* detail : {detail1, detail2}) {
    if (detail == nullptr) continue;
    // The detail that is the last tag read shows the reported line's text.
    if (d.TagLineIndex < 0 && report.TagLine[0] != '\0' && std::strcmp(detail, report.TagLine) == 0) {
      d.TagLineIndex = static_cast<int>(d.Lines.size());
    }
    d.Lines.push_back(detail);
  }
  if (!report.FileName.empty()) {
    d.FileName = report.FileName;
    d.Line = report.LineNumber;
  }
  d.Rule = rule;
  return d;
}

std::string PrintedLines(const Reporter& report, const char* severity, const Diagnostic& d) {
  std::string lines = FirstLine(report, severity, d.Lines[0]);
  for (size_t i = 1; i < d.Lines.size(); ++i) lines += DetailLine(report, severity, d.Lines[i]);
  return lines;
}

[[noreturn]] void ThrowFatal(Reporter& report, Diagnostic d) {
  FatalExit fatal;
  fatal.lines = PrintedLines(report, "error", d);
  fatal.diagnostic = std::move(d);
  throw fatal;
}

void PrintWarning(Reporter& report, Diagnostic d) {
  EmitMessageLines(report, PrintedLines(report, "warning", d));
  KeepInLog(report, std::move(d));
}

Diagnostic DescribeAttributeReport(const Reporter& report, DiagnosticLevel level, std::string_view message,
                                   const char* tag_line, const char* attribute) {
  std::string first(message);
  if (attribute != nullptr) first += std::string(": ") + attribute;
  return Describe(report, level, message, first, tag_line == nullptr ? "" : tag_line, nullptr, nullptr);
}

}  // namespace

void KeepInLog(Reporter& report, Diagnostic d) {
  // A run ended after its findings were reported carries no report of its own.
  if (!report.KeepLog || d.Lines.empty()) return;
  for (std::string& line : d.Lines) line = LogLine(line);
  report.Log.push_back(std::move(d));
}

std::string MessageLine(const Reporter& report, const char* severity, std::string_view text) {
  std::string line = report.ProgramName + ": " + severity + ": " + std::string(text);
  if (text.empty() || text.back() != '\n') line += '\n';
  return line;
}

void EmitMessageLines(Reporter& report, const std::string& lines) {
  report.console.FlushOut();
  report.console.Err(lines);
}

void EmitFatalExit(Reporter& report, const FatalExit& fatal) {
  EmitMessageLines(report, fatal.lines);
  KeepInLog(report, fatal.diagnostic);
}

void FatalError(Reporter& report, std::string_view message, const char* detail1, const char* detail2) {
  ThrowFatal(report,
             Describe(report, DiagnosticLevel::Error, message, std::string(message), detail1, detail2, nullptr));
}

void Warning(Reporter& report, std::string_view message, const char* detail1, const char* detail2) {
  if (report.Warnings == 0) return;
  PrintWarning(report,
               Describe(report, DiagnosticLevel::Warning, message, std::string(message), detail1, detail2, nullptr));
}

void FatalError(Reporter& report, const DiagnosticRule& rule, std::string_view message, const char* detail1,
                const char* detail2) {
  ThrowFatal(report, Describe(report, DiagnosticLevel::Error, message, std::string(message), detail1, detail2, &rule));
}

void Warning(Reporter& report, const DiagnosticRule& rule, std::string_view message, const char* detail1,
             const char* detail2) {
  if (report.Warnings == 0) return;
  PrintWarning(report,
               Describe(report, DiagnosticLevel::Warning, message, std::string(message), detail1, detail2, &rule));
}

void AttributeError(Reporter& report, std::string_view message, const char* tag_line, const char* attribute) {
  ThrowFatal(report, DescribeAttributeReport(report, DiagnosticLevel::Error, message, tag_line, attribute));
}

void AttributeWarning(Reporter& report, std::string_view message, const char* tag_line, const char* attribute) {
  PrintWarning(report, DescribeAttributeReport(report, DiagnosticLevel::Warning, message, tag_line, attribute));
}

void EmitPlainText(Reporter& report, const DiagnosticRule& rule, std::string_view text) {
  report.console.FlushOut();
  report.console.Err(text);
  Diagnostic d;
  d.Message = rule.ShortDescription;
  d.Lines.push_back(std::string(text));
  d.Rule = &rule;
  KeepInLog(report, std::move(d));
}

void CloseError(Reporter& report, const std::string& file_name, const char* reason) {
  const std::string text = "Error closing " + file_name + ": " + reason;
  EmitMessageLines(report, MessageLine(report, "fatal", text));
  // Not an error that stops the run, which the documented messages' rules
  // describe.
  static const DiagnosticRule rule{
      "error-closing", "Error closing",
      "The system reported an error when the input file was closed after reading; the run went on.",
      "Check the storage that holds the configuration, then translate again."};
  Diagnostic d;
  d.Message = rule.ShortDescription;
  d.Lines.push_back(text);
  d.Rule = &rule;
  KeepInLog(report, std::move(d));
}

void ReportAtLine(Reporter& report, bool error, const std::string& file_name, int32_t line, std::string_view message,
                  const char* detail, const DiagnosticRule* rule) {
  const char* severity = error ? "error" : "warning";
  std::string lines;
  if (report.Layout == DiagnosticsLayout::Gnu && !file_name.empty()) {
    lines = GnuLineAt(file_name, line, severity, message);
    if (detail != nullptr) lines += GnuLineAt(file_name, line, "note", detail);
  } else {
    lines = MessageLine(report, severity, Format("Line %d - ", line) + std::string(message));
    if (detail != nullptr) lines += MessageLine(report, severity, detail);
  }
  EmitMessageLines(report, lines);
  Diagnostic d;
  d.Level = error ? DiagnosticLevel::Error : DiagnosticLevel::Warning;
  d.Message = std::string(message);
  d.Lines.push_back(d.Message);
  if (detail != nullptr) {
    d.TagLineIndex = 1;  // the detail is the named tag's own line
    d.Lines.push_back(detail);
  }
  d.FileName = file_name;
  d.Line = line;
  d.Rule = rule;
  KeepInLog(report, std::move(d));
}

}  // namespace cfgxlate
