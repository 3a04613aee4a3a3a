#include "sarif/sarif_log.h"

#include <unordered_map>

#include "sarif/file_uri.h"
#include "sarif/json_writer.h"
#include "sarif/rule_ids.h"

namespace cfgxlate {

namespace {

const char* LevelName(DiagnosticLevel level) { return level == DiagnosticLevel::Error ? "error" : "warning"; }

// A rule as the log describes it: the one a finding names, or one made
// from a documented message.
struct RuleEntry {
  std::string Id;
  std::string ShortDescription;
  std::string FullDescription;
  std::string HelpText;
  DiagnosticLevel Level;
};

RuleEntry MessageRule(const Diagnostic& d) {
  RuleEntry rule{RuleIdFromMessage(d.Message), d.Message, "", "", d.Level};
  if (d.Level == DiagnosticLevel::Error) {
    rule.FullDescription = "The translation stopped at this error and the run ended with status 1.";
    rule.HelpText =
        "Correct the configuration at the line the result names (a detail line shows the tag as it was read), "
        "or the command line when it names none, and translate again.";
  } else {
    rule.FullDescription = "A warning: the translation went on and wrote its outputs.";
    rule.HelpText = "Check that the configuration at the line the result names says what was meant.";
  }
  return rule;
}

RuleEntry NamedRule(const Diagnostic& d) {
  const DiagnosticRule& r = *d.Rule;
  return RuleEntry{r.Id, r.ShortDescription, r.FullDescription, r.HelpText, d.Level};
}

// The rules the results use, each once, in order of first use.
struct RuleTable {
  std::vector<RuleEntry> rules;
  std::vector<size_t> index_of_result;
};

RuleTable CollectRules(const DiagnosticLog& log) {
  RuleTable table;
  std::unordered_map<std::string, size_t> index;
  for (const Diagnostic& d : log) {
    RuleEntry rule = d.Rule != nullptr ? NamedRule(d) : MessageRule(d);
    auto found = index.emplace(rule.Id, table.rules.size());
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
    json.String(rule.Id);
    TextObject(json, "shortDescription", rule.ShortDescription);
    TextObject(json, "fullDescription", rule.FullDescription);
    TextObject(json, "help", rule.HelpText);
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

void WriteLocation(JsonWriter& json, const Diagnostic& d) {
  json.Key("locations");
  json.BeginArray();
  json.BeginObject();
  json.Key("physicalLocation");
  json.BeginObject();
  json.Key("artifactLocation");
  json.BeginObject();
  // A relative name is taken from the working directory, which SRCROOT
  // names; an absolute one stands on its own.
  json.Key("uri");
  if (IsAbsoluteFileName(d.FileName)) {
    json.String(FileUri(d.FileName));
  } else {
    json.String(RelativeUri(d.FileName));
    json.Key("uriBaseId");
    json.String("SRCROOT");
  }
  json.EndObject();
  json.Key("region");
  json.BeginObject();
  json.Key("startLine");
  json.Number(d.Line);
  if (d.TagLineIndex >= 0) TextObject(json, "snippet", d.Lines[static_cast<size_t>(d.TagLineIndex)]);
  json.EndObject();
  json.EndObject();
  json.EndObject();
  json.EndArray();
}

void WriteResult(JsonWriter& json, const Diagnostic& d, const RuleEntry& rule, size_t rule_index) {
  json.BeginObject();
  json.Key("ruleId");
  json.String(rule.Id);
  json.Key("ruleIndex");
  json.Number(static_cast<int64_t>(rule_index));
  json.Key("level");
  json.String(LevelName(d.Level));
  std::string text;
  for (size_t i = 0; i < d.Lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += d.Lines[i];
  }
  TextObject(json, "message", text);
  if (!d.FileName.empty()) WriteLocation(json, d);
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
  if (s.next > results + 1) return false;
  if (s.next == 0) {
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
    json.BeginArray();
  } else if (s.next <= results) {
    const size_t rule_index = s.table.index_of_result[s.next - 1];
    WriteResult(json, s.log[s.next - 1], s.table.rules[rule_index], rule_index);
  } else {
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
