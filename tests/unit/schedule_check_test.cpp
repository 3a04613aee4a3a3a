// The schedule check (--check-schedule): exact times, and what it adds to
// the schedule picture. Findings and their order are covered end to end by
// the golden cases; expected values here are worked out by hand.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/options.h"
#include "module/module_element.h"
#include "run_helpers.h"
#include "schedule_check/schedule_check.h"
#include "schedule_check/schedule_rules.h"
#include "schedules/exact_times.h"

namespace cfgxlate::test {
namespace {

int64_t Exact(const std::string& text) {
  int64_t nanoseconds = -7;
  return ExactSecondsToNanoseconds(text, &nanoseconds) ? nanoseconds : -1;
}

TEST(ScheduleCheck, SecondsTextsReadExactlyToTheNanosecond) {
  EXPECT_EQ(Exact("0.0025"), 2500000);
  EXPECT_EQ(Exact("0.3"), 300000000);  // 0.1 + 0.2 in doubles is not 0.3
  EXPECT_EQ(Exact(" 2.5 "), 2500000000);
  EXPECT_EQ(Exact("5."), 5000000000);
  EXPECT_EQ(Exact(".5"), 500000000);
  EXPECT_EQ(Exact("0.005000"), 5000000);
  // Past the ninth decimal the tenth rounds half up, the rest is ignored.
  EXPECT_EQ(Exact("0.0000000015"), 2);
  EXPECT_EQ(Exact("0.0000000014999"), 1);
  EXPECT_EQ(Exact("0.9999999995"), 1000000000);
  // The int64 range of nanoseconds, and no further.
  EXPECT_EQ(Exact("9223372036.854775807"), INT64_MAX);
  EXPECT_EQ(Exact("9223372036.854775808"), -1);
  EXPECT_EQ(Exact("9223372036.8547758065"), INT64_MAX);  // ...806 rounded up
  EXPECT_EQ(Exact("9223372036.8547758075"), -1);
  EXPECT_EQ(Exact("99999999999999999999999"), -1);
  // Not times: left to the documented checks.
  for (const char* text : {"", " ", ".", "-1", "+1", "1e-3", "0x10", "1.2.3", "1 2", "abc"}) {
    EXPECT_EQ(Exact(text), -1) << text;
  }
  EXPECT_EQ(ExactMilliseconds(2500000), "2.5");
  EXPECT_EQ(ExactMilliseconds(10000000), "10");
  EXPECT_EQ(ExactMilliseconds(1), "0.000001");
}

// Beta's window runs from 4 ms to 11 ms in a 10 ms frame: past the frame and
// over Alpha's window (0 to 5 ms). Supply is enough for both.
const char* const kMarked = R"(<?xml version="1.0"?>
<ARINC_653_Module ModuleName="Marked">
<Partition PartitionIdentifier="1" PartitionName="Alpha"/>
<Partition PartitionIdentifier="2" PartitionName="Beta"/>
<Module_Schedule ScheduleName="Main" ScheduleIdentifier="1" InitialModuleSchedule="true" MajorFrameSeconds="0.01">
<Partition_Schedule PartitionIdentifier="1" PeriodSeconds="0.01" PeriodDurationSeconds="0.005">
<Window_Schedule WindowStartSeconds="0" WindowDurationSeconds="0.005"/>
</Partition_Schedule>
<Partition_Schedule PartitionIdentifier="2" PeriodSeconds="0.01" PeriodDurationSeconds="0.005">
<Window_Schedule WindowStartSeconds="0.004" WindowDurationSeconds="0.007"/>
</Partition_Schedule>
</Module_Schedule>
</ARINC_653_Module>
)";

const char* const kBetaOutside = "window of Beta from 4 ms to 11 ms ends after the major frame (10 ms)";
const char* const kBetaOverAlpha =
    "window of Beta from 4 ms to 11 ms overlaps the window of Alpha from 0 ms to 5 ms (line 7)";

// The title and rect of the n-th window bar.
std::string Bar(const std::string& svg, size_t n) {
  size_t at = std::string::npos;
  for (size_t i = 0, from = 0; i <= n; ++i, from = at + 1) at = svg.find("<rect class=\"window\"", from);
  if (at == std::string::npos) return "";
  const size_t begin = svg.rfind("<g><title>", at);
  return svg.substr(begin, svg.find("/>", at) + 2 - begin);
}

TEST(ScheduleCheck, FindingsMarkTheWindowsTheyName) {
  IntRun r = TranslateFor("picture.svg", kMarked, {"-q0", "--check-schedule", "--schedule-svg", "picture.svg"});
  ASSERT_EQ(r.run.status, 0);
  const std::string tag = "<Window_Schedule WindowStartSeconds=\"0.004\" WindowDurationSeconds=\"0.007\"/>";
  EXPECT_EQ(r.run.err, WarningLine(std::string("Line 10 - Schedule check [window-outside-frame]: ") + kBetaOutside) +
                           WarningLine(tag) +
                           WarningLine(std::string("Line 10 - Schedule check [window-overlap]: ") + kBetaOverAlpha) +
                           WarningLine(tag));
  ASSERT_TRUE(r.written);
  const std::string alpha = Bar(r.text, 0);
  const std::string beta = Bar(r.text, 1);
  EXPECT_NE(alpha.find(std::string("\nschedule check [window-overlap]: ") + kBetaOverAlpha + "</title>"),
            std::string::npos)
      << alpha;
  EXPECT_NE(alpha.find(" data-findings=\"window-overlap\" "), std::string::npos) << alpha;
  EXPECT_NE(alpha.find(" stroke=\"#e00000\" stroke-width=\"2.5\"/>"), std::string::npos) << alpha;
  // Rules once each, in table order; texts in the order reported.
  EXPECT_NE(beta.find(" data-findings=\"window-outside-frame window-overlap\" "), std::string::npos) << beta;
  EXPECT_NE(beta.find(std::string("\nschedule check [window-outside-frame]: ") + kBetaOutside +
                      "\nschedule check [window-overlap]: " + kBetaOverAlpha + "</title>"),
            std::string::npos)
      << beta;

  // Without the check the same picture has no marks at all.
  IntRun plain = TranslateFor("picture.svg", kMarked, {"-q0", "--schedule-svg", "picture.svg"});
  ASSERT_EQ(plain.run.status, 0);
  EXPECT_EQ(plain.run.err, "");
  EXPECT_EQ(plain.text.find("data-findings"), std::string::npos);
  EXPECT_EQ(plain.text.find("#e00000"), std::string::npos);
  EXPECT_EQ(plain.text.find("schedule check"), std::string::npos);
}

// What a log of the run will give as related places: the finding records
// carry the other tag they name and what stands there, and the windows the
// picture marks.
TEST(ScheduleCheck, FindingsCarryTheOtherTagTheyName) {
  TestContext t;
  t.fs.files["a.xml"] = kMarked;
  const char* argv[] = {"cfgxlate", "-m", "-q0", "a.xml"};
  ASSERT_TRUE(DecodeOptions(t.ctx, 4, argv));
  DeriveSettings(t.ctx);
  ReadConfiguration(t.ctx);
  const ScheduleFindings findings = FindScheduleFaults(t.ctx, BuildScheduleIndex(t.ctx));
  ASSERT_EQ(findings.size(), 2u);
  const WindowRecord& alpha = *t.ctx.model.partitions.Partitions.at(0).Windows.at(0);
  const WindowRecord& beta = *t.ctx.model.partitions.Partitions.at(1).Windows.at(0);
  EXPECT_EQ(ScheduleRules()[findings[0].rule].id, std::string("window-outside-frame"));
  EXPECT_EQ(findings[0].text, kBetaOutside);
  EXPECT_EQ(findings[0].spot, &beta.Spot);
  EXPECT_EQ(findings[0].other, nullptr);
  EXPECT_EQ(ScheduleRules()[findings[1].rule].id, std::string("window-overlap"));
  EXPECT_EQ(findings[1].spot, &beta.Spot);
  EXPECT_EQ(findings[1].other, &alpha.Spot);
  EXPECT_EQ(findings[1].other->Line, 7);
  EXPECT_EQ(findings[0].other_text, "");
  EXPECT_EQ(findings[1].other_text, "The window of Alpha from 0 ms to 5 ms");
  EXPECT_EQ(findings[1].windows[0], &beta);
  EXPECT_EQ(findings[1].windows[1], &alpha);
}

TEST(ScheduleCheck, ErrorFormWritesNothingAndOtherValuesAreRefused) {
  IntRun r = TranslateFor("picture.svg", kMarked, {"-q0", "--check-schedule=error", "--schedule-svg", "picture.svg"});
  EXPECT_EQ(r.run.status, 1);
  EXPECT_FALSE(r.written);
  EXPECT_EQ(r.run.err.find("cfgxlate: error: Line 10 - Schedule check [window-outside-frame]: "), 0u) << r.run.err;
  EXPECT_EQ(r.run.err.find("warning"), std::string::npos);

  for (const char* option : {"--check-schedule=", "--check-schedule=loud", "--check-schedule=Error"}) {
    RunResult refused = RunXml(kMarked, {"-q0", "-m", option});
    EXPECT_EQ(refused.status, 1) << option;
    EXPECT_NE(refused.err.find("\nusage: cfgxlate [options] xml_file [-o int_file]\n"), std::string::npos) << option;
  }
}

TEST(ScheduleCheck, RuleTableIsWhatTheManualAndReadmeSay) {
  ExpectRulesDocumented(ScheduleRules(), kScheduleRuleCount);
}

}  // namespace
}  // namespace cfgxlate::test
