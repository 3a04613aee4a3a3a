/*
 * Writes a SARIF 2.1.0 log from a diagnostic log. CollectRules first gives each distinct rule id
 * one entry, in order of first use, and records which entry each result uses. SarifLogPieces then
 * steps one JsonWriter through a counter: it writes the head up to the open results array, then
 * one result per call, then the closing brackets, and takes the writer's text after each step. The
 * writer's nesting state carries over between calls, so the pieces form one document only when
 * joined in the order they were handed out, as SarifLogText joins them.
 */
#include "sarif/sarif_log.h"

#include <unordered_map>

#include "core/documented_rules.h"
#include "sarif/file_uri.h"
#include "sarif/json_writer.h"

namespace cfgxlate {

namespace {

// Any level other than Error is written as "warning".
const char* LevelName(DiagnosticLevel level) { return level == DiagnosticLevel::Error ? "error" : "warning"; }

// A rule as the log describes it, with the level of its first result.
struct RuleEntry {
  RuleDescription Text;
  DiagnosticLevel Level;
};

// The rules the results use, each once, in order of first use.
struct RuleTable {
  std::vector<RuleEntry> rules;
  // For each diagnostic, in log order, the position of its rule in rules.
  std::vector<size_t> index_of_result;
};

RuleTable CollectRules(const DiagnosticLog& log) {
  RuleTable table;
  std::unordered_map<std::string, size_t> index;
  for (const Diagnostic& d : log) {
    RuleEntry rule{RuleOfReport(d), d.Level};
    // emplace keeps the first index stored for an id. A later diagnostic of the same rule reuses
    // that entry, so the rule's level stays that of its first result.
    auto found = index.emplace(rule.Text.Id, table.rules.size());
    if (found.second) table.rules.push_back(std::move(rule));
    table.index_of_result.push_back(found.first->second);
  }
  return table;
}

void TextObject(JsonWriter& json, const char* key, const std::string& text) {
  json.Key(key);
  json.BeginObject();
  json.Key("text");
  json.String(text);
  json.EndObject();
}

void WriteDriver(JsonWriter& json, const RuleTable& table, const SarifInvocation& invocation) {
  json.Key("tool");
  json.BeginObject();
  json.Key("driver");
  json.BeginObject();
  json.Key("name");
  json.String("cfgxlate");
  json.Key("version");
  json.String(invocation.ToolVersion);
  // There is no home page; the manual is where the tool is described.
  json.Key("informationUri");
  json.String("man:cfgxlate(1)");
  json.Key("rules");
  json.BeginArray();
  for (const RuleEntry& rule : table.rules) {
    json.BeginObject();
    json.Key("id");
    json.String(rule.Text.Id);
    TextObject(json, "shortDescription", rule.Text.ShortDescription);
    TextObject(json, "fullDescription", rule.Text.FullDescription);
    TextObject(json, "help", rule.Text.HelpText);
    json.Key("defaultConfiguration");
    json.BeginObject();
    json.Key("level");
    json.String(LevelName(rule.Level));
    json.EndObject();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  json.EndObject();
}

void WriteInvocation(JsonWriter& json, const SarifInvocation& invocation, const std::string& directory_uri) {
  json.Key("invocations");
  json.BeginArray();
  json.BeginObject();
  json.Key("executionSuccessful");
  // The run counts as successful only for exit code 0.
  json.Boolean(invocation.ExitCode == 0);
  json.Key("exitCode");
  json.Number(invocation.ExitCode);
  json.Key("arguments");
  json.BeginArray();
  for (const std::string& argument : invocation.Arguments) json.String(argument);
  json.EndArray();
  json.Key("workingDirectory");
  json.BeginObject();
  json.Key("uri");
  json.String(directory_uri);
  json.EndObject();
  json.EndObject();
  json.EndArray();
}

// A place in an input file: a relative name is taken from the working
// directory, which SRCROOT names; an absolute one stands on its own.
void WritePhysicalLocation(JsonWriter& json, const std::string& file_name, int32_t line, const std::string* snippet) {
  json.Key("physicalLocation");
  json.BeginObject();
  json.Key("artifactLocation");
  json.BeginObject();
  json.Key("uri");
  // An absolute name becomes a file URI of its own. A relative one is written relative to SRCROOT,
  // which the head sets to the working directory.
  if (IsAbsoluteFileName(file_name)) {
    json.String(FileUri(file_name));
  } else {
    json.String(RelativeUri(file_name));
    json.Key("uriBaseId");
    json.String("SRCROOT");
  }
  json.EndObject();
  json.Key("region");
  json.BeginObject();
  json.Key("startLine");
  json.Number(line);
  if (snippet != nullptr) TextObject(json, "snippet", *snippet);
  json.EndObject();
  json.EndObject();
}

void WriteLocations(JsonWriter& json, const Diagnostic& d) {
  json.Key("locations");
  json.BeginArray();
  json.BeginObject();
  WritePhysicalLocation(json, d.FileName, d.Line,
                        d.TagLineIndex >= 0 ? &d.Lines[static_cast<size_t>(d.TagLineIndex)] : nullptr);
  json.EndObject();
  json.EndArray();
  if (d.Related.empty()) return;
  // The other places the message names, each with an id unique in its result.
  json.Key("relatedLocations");
  json.BeginArray();
  for (size_t i = 0; i < d.Related.size(); ++i) {
    const RelatedPosition& related = d.Related[i];
    json.BeginObject();
    json.Key("id");
    // Related ids are the positions 0 to n-1 in d.Related, so they are unique within one result.
    json.Number(static_cast<int64_t>(i));
    WritePhysicalLocation(json, related.FileName, related.Line, nullptr);
    if (!related.Text.empty()) TextObject(json, "message", related.Text);
    json.EndObject();
  }
  json.EndArray();
}

void WriteResult(JsonWriter& json, const Diagnostic& d, const RuleEntry& rule, size_t rule_index) {
  json.BeginObject();
  json.Key("ruleId");
  json.String(rule.Text.Id);
  json.Key("ruleIndex");
  json.Number(static_cast<int64_t>(rule_index));
  json.Key("level");
  json.String(LevelName(d.Level));
  std::string text;
  // The message joins the diagnostic's lines with newlines: {"a", "b"} gives "a\nb".
  for (size_t i = 0; i < d.Lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += d.Lines[i];
  }
  TextObject(json, "message", text);
  // A diagnostic with an empty file name is written with no locations at all.
  if (!d.FileName.empty()) WriteLocations(json, d);
  json.EndObject();
}

}  // namespace

struct SarifLogPieces::State {
  const DiagnosticLog& log;
  const SarifInvocation& invocation;
  RuleTable table;
  JsonWriter json;
  size_t next = 0;  // 0: the head; 1 to n: result n; n + 1: the end
};

SarifLogPieces::SarifLogPieces(const DiagnosticLog& log, const SarifInvocation& invocation)
    : state_(new State{log, invocation, CollectRules(log), JsonWriter(), 0}) {}

SarifLogPieces::~SarifLogPieces() = default;

bool SarifLogPieces::Next(std::string& piece) {
  State& s = *state_;
  JsonWriter& json = s.json;
  const size_t results = s.log.size();
  // After n + 2 calls for n results, Next returns false and leaves piece unchanged.
  if (s.next > results + 1) return false;
  if (s.next == 0) {
    // One URI serves as both the invocation's workingDirectory and the SRCROOT base, so relative
    // artifact URIs resolve against the directory the tool ran in.
    const std::string directory_uri = DirectoryUri(s.invocation.WorkingDirectory);
    json.BeginObject();
    json.Key("$schema");
    json.String("https://json.schemastore.org/sarif-2.1.0.json");
    json.Key("version");
    json.String("2.1.0");
    json.Key("runs");
    json.BeginArray();
    json.BeginObject();
    WriteDriver(json, s.table, s.invocation);
    WriteInvocation(json, s.invocation, directory_uri);
    json.Key("originalUriBaseIds");
    json.BeginObject();
    json.Key("SRCROOT");
    json.BeginObject();
    json.Key("uri");
    json.String(directory_uri);
    json.EndObject();
    json.EndObject();
    json.Key("columnKind");
    json.String("utf16CodeUnits");
    json.Key("results");
    // The results array is left open and each result piece adds one element. With no results the
    // next call closes it at once, giving an empty array.
    json.BeginArray();
  } else if (s.next <= results) {
    // Piece k for k from 1 to n writes diagnostic k - 1, because piece 0 is the head.
    const size_t rule_index = s.table.index_of_result[s.next - 1];
    WriteResult(json, s.log[s.next - 1], s.table.rules[rule_index], rule_index);
  } else {
    // Closes the results array, the run object, the runs array and the root object, in the reverse
    // order of opening. The last close adds the final newline.
    json.EndArray();
    json.EndObject();
    json.EndArray();
    json.EndObject();
  }
  ++s.next;
  piece = json.TakeText();
  return true;
}

std::string SarifLogText(const DiagnosticLog& log, const SarifInvocation& invocation) {
  SarifLogPieces pieces(log, invocation);
  std::string text, piece;
  while (pieces.Next(piece)) text += piece;
  return text;
}

}  // namespace cfgxlate
