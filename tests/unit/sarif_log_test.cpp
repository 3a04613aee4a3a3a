// The pieces of the SARIF log that the end-to-end test cannot reach from
// one host: bytes that are not UTF-8, Windows and network names as URIs,
// and findings that name their own rule.
#include <gtest/gtest.h>

#include "core/pinned_rule_ids.h"
#include "run_helpers.h"
#include "sarif/file_uri.h"
#include "sarif/json_writer.h"
#include "sarif/sarif_log.h"

namespace cfgxlate::test {
namespace {

std::string Json(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SarifLog, JsonStringsAreEscapedAndAlwaysUtf8) {
  EXPECT_EQ(Json("<A B=\"x\\y\">\t\n"), "\"<A B=\\\"x\\\\y\\\">\\t\\n\"");
  EXPECT_EQ(Json(std::string("\x01\x1f\x7f", 3)), "\"\\u0001\\u001f\\u007f\"");
  // Latin-1 bytes of an input file, a cut sequence, an encoded surrogate and
  // an overlong "/" each become U+FFFD; well-formed sequences stay.
  EXPECT_EQ(Json("caf\xE9 \xC3"), "\"caf\xEF\xBF\xBD \xEF\xBF\xBD\"");
  EXPECT_EQ(Json("\xED\xA0\x80|\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_EQ(Json("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80"), "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80\"");
}

TEST(SarifLog, FileNamesBecomeUrisTheSameOnEveryHost) {
  EXPECT_EQ(RelativeUri("parts\\hm tables.xml"), "parts/hm%20tables.xml");
  EXPECT_EQ(RelativeUri("a#1?.xml"), "a%231%3F.xml");
  EXPECT_EQ(RelativeUri("50%:\xC3\xBC~x-y_z.xml"), "50%25%3A%C3%BC~x-y_z.xml");
  EXPECT_EQ(FileUri("/work/cfg/main.xml"), "file:///work/cfg/main.xml");
  EXPECT_EQ(FileUri("C:\\Users\\me\\a b.xml"), "file:///C:/Users/me/a%20b.xml");
  EXPECT_EQ(FileUri("\\\\server\\share\\m.xml"), "file://server/share/m.xml");
  EXPECT_EQ(DirectoryUri("/home/ci/build"), "file:///home/ci/build/");
  EXPECT_EQ(DirectoryUri("/"), "file:///");
  EXPECT_EQ(DirectoryUri("D:\\"), "file:///D:/");
  EXPECT_EQ(DirectoryUri("d:"), "file:///d:/");
  EXPECT_TRUE(IsAbsoluteFileName("C:\\x.xml"));
  EXPECT_TRUE(IsAbsoluteFileName("\\x.xml"));
  EXPECT_FALSE(IsAbsoluteFileName("sub/x.xml"));
}

TEST(SarifLog, RuleIdsComeFromTheMessageText) {
  EXPECT_EQ(RuleIdFromMessage("Port already used in channel specification."),
            "port-already-used-in-channel-specification");
  EXPECT_EQ(RuleIdFromMessage("Line should end with empty-element tag \"/>\"."),
            "line-should-end-with-emptyelement-tag");
  EXPECT_EQ(RuleIdFromMessage("Invalid MaxTransfersPerWindow specification, negative value:"),
            "invalid-maxtransfersperwindow-specification-negative-value");
  EXPECT_EQ(RuleIdFromMessage("  -- : "), "message");
}

// Findings of a check that names its rules keep the rule's id and texts;
// documented messages share one rule per message; an absolute input name
// is a URI of its own; a log of a run outside any input has no location.
TEST(SarifLog, RulesComeFromTheReportOrFromTheMessage) {
  static const DiagnosticRule overlap{"window-overlap", "Windows overlap on one core.",
                                      "Two windows of one schedule share time on a core.",
                                      "Move one of the windows so that they follow each other."};
  TestContext t;
  Reporter& report = t.ctx.report;
  report.KeepLog = true;
  Warning(report, "Unexpected XML tag line:", "<Note/>");
  t.ctx.reader.FileName = "/abs/dir/m.xml";
  t.ctx.reader.LineNumber = 7;
  Emit(report, ReportLevel::Warning, CurrentPosition(report), "Windows overlap on one core.", {"core 1: 0 ms to 5 ms"},
       &overlap);
  Warning(report, "Unexpected XML tag line:", "<Other/>");
  const FatalExit fatal = [&] {
    try {
      Emit(report, ReportLevel::Fatal, CurrentPosition(report), "Windows overlap on one core.", {}, &overlap);
    } catch (const FatalExit& f) {
      return f;
    }
    return FatalExit{};
  }();
  EmitFatalExit(report, fatal);
  ASSERT_EQ(report.Log.size(), 4u);

  SarifInvocation invocation{"1.0.0", {"--sarif", "x.sarif", "m.xml"}, "C:\\ci\\job", 1};
  const std::string log = SarifLogText(report.Log, invocation);
  EXPECT_EQ(log, SarifLogText(report.Log, invocation));
  EXPECT_EQ(Count(log, "\"id\": \"window-overlap\""), 1u);
  EXPECT_EQ(Count(log, "\"id\": \"unexpected-xml-tag-line\""), 1u);
  EXPECT_EQ(Count(log, "\"ruleId\": \"window-overlap\",\n          \"ruleIndex\": 1"), 2u);
  EXPECT_EQ(Count(log, "\"ruleId\": \"unexpected-xml-tag-line\",\n          \"ruleIndex\": 0"), 2u);
  EXPECT_EQ(Count(log, "\"text\": \"Move one of the windows so that they follow each other.\""), 1u);
  EXPECT_EQ(Count(log, "\"text\": \"Windows overlap on one core.\\ncore 1: 0 ms to 5 ms\""), 1u);
  EXPECT_EQ(Count(log, "\"uri\": \"file:///abs/dir/m.xml\"\n"), 3u);
  EXPECT_EQ(Count(log, "\"startLine\": 7"), 3u);
  EXPECT_EQ(Count(log, "\"uriBaseId\""), 0u);
  EXPECT_EQ(Count(log, "\"locations\""), 3u);
  EXPECT_EQ(Count(log, "\"uri\": \"file:///C:/ci/job/\""), 2u);
  EXPECT_EQ(Count(log, "\"executionSuccessful\": false"), 1u);
}

}  // namespace
}  // namespace cfgxlate::test
