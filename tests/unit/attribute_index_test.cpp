// Attribute lookups through the index of a tag line give what the scan of
// the line gives: the same value, the same suffix, the same message.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reader/attribute_index.h"
#include "reader/attributes.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

std::string Text(const char* value) { return value == nullptr ? "(none)" : AttributeText(value); }

// What a lookup gives, as text: the value's offset in the line and the
// suffix, or the message lines of a fatal error.
template <typename Lookup>
std::string Outcome(const char* line, Lookup&& lookup) {
  try {
    std::string suffix = "(unset)";
    const char* value = lookup(&suffix);
    return value == nullptr ? "none" : std::to_string(value - line) + " " + suffix;
  } catch (const FatalExit& fatal) {
    return fatal.lines;
  }
}

// Every lookup from every position of `line`, for every name given, exact
// and as a prefix, through the index and by the plain scan.
void ExpectIndexAgreesWithScan(const std::string& text, const std::vector<std::string>& names) {
  TestContext t;
  Reporter& report = t.ctx.report;
  const char* line = text.c_str();
  for (size_t from = 0; from < text.size(); ++from) {
    for (const std::string& name : names) {
      for (bool prefix : {false, true}) {
        const std::string scanned = Outcome(line, [&](std::string* suffix) {
          return ScanAttributes(report, line, line + from, name.c_str(), name.size(), prefix ? suffix : nullptr);
        });
        const std::string indexed = Outcome(line, [&](std::string* suffix) {
          return LookUpAttribute(t.ctx, line, line + from, name.c_str(), name.size(), prefix ? suffix : nullptr);
        });
        ASSERT_EQ(indexed, scanned) << text << "\nfrom " << from << ", " << (prefix ? "prefix " : "name ") << name;
      }
    }
  }
}

TEST(AttributeIndex, AgreesWithTheScanFromEveryPosition) {
  const std::vector<std::string> names = {
      "Name", "Kind", "Kin", "Kinds", "ID", "Other", "WindowUserData", "WindowUserDataMode",
      "a",    "b",    "c",   "Note",  "y",  ""};
  for (const char* line : {
           "<Semaphore Name = \"A\" Kind=  \"Counting\"/>",
           "<Semaphore Kind=\"Counting\" Kin=\"K\" Name=\"n\">",
           "<Core ID=\"1\" Other=\"x\" ID=\"2\" ID=\"3\">",
           "<Window_Schedule WindowUserData=\"3\" Offset=\"0\" WindowUserDataMode=\"7\" WindowUserData=\"9\"/>",
           "<A Note=\"x = y\" Name=\"n = m\" b=\"a > b\"/>",
           "<A a=\"1\"b=\"2\" c=\"3\">",
           "<A    a=\"1\"   b=\"2\"  />",
           "<Semaphore Name=\"A\" Kind=\"Counting>",
           "<A a=\"1\" b c=\"3\">",
           "<A a=\"1\" b= c=\"3\">",
           "<A a=\"1\" / >",
           "<A a=\"1\" =\"2\">",
           "<Semaphore/>",
           "<Semaphore>",
           "<A >",
           "<A a=\"1\"",
           "<A a=\"",
       }) {
    ExpectIndexAgreesWithScan(line, names);
  }
}

TEST(AttributeIndex, HardLinesGiveTheDocumentedAnswers) {
  TestContext t;
  TranslationContext& ctx = t.ctx;
  // Names are compared whole.
  const char* kinds = "<Semaphore Kind=\"Counting\" Kin=\"K\"/>";
  EXPECT_EQ(Text(FindAttribute(ctx, kinds, "Kind")), "Counting");
  EXPECT_EQ(Text(FindAttribute(ctx, kinds, "Kin")), "K");
  EXPECT_EQ(FindAttribute(ctx, kinds, "Ki"), nullptr);
  EXPECT_EQ(FindAttribute(ctx, "<Semaphore Kind=\"Counting\"/>", "Kin"), nullptr);
  // The first of repeated names, then the next ones from each value on.
  const char* repeated = "<PS MajorFrameReleaseSemaphore=\"a\" Core=\"0\" MajorFrameReleaseSemaphore=\"b\">";
  const char* first = FindAttribute(ctx, repeated, "MajorFrameReleaseSemaphore");
  EXPECT_EQ(Text(first), "a");
  const char* second = FindAttributeFrom(ctx, repeated, first + 1, "MajorFrameReleaseSemaphore");
  EXPECT_EQ(Text(second), "b");
  EXPECT_EQ(FindAttributeFrom(ctx, repeated, second + 1, "MajorFrameReleaseSemaphore"), nullptr);
  // User data: each name beginning with WindowUserData, with what follows it.
  const char* window =
      "<Window_Schedule WindowUserData=\"3\" Offset=\"0\" WindowUserDataMode=\"7\" WindowUserData=\"9\"/>";
  std::string suffix;
  std::vector<std::string> items;
  for (const char* v = FindAttributePrefixFrom(ctx, window, window, "WindowUserData", &suffix); v != nullptr;
       v = FindAttributePrefixFrom(ctx, window, v + 1, "WindowUserData", &suffix)) {
    items.push_back(Text(v) + " [" + suffix + "]");
  }
  EXPECT_EQ(items, (std::vector<std::string>{"3 []", "7 [Mode]", "9 []"}));
  EXPECT_EQ(Text(FindAttributeFrom(ctx, window, FindAttribute(ctx, window, "WindowUserData") + 1, "WindowUserData")),
            "9");
  // Values hold "=", ">" and blanks; a search from inside a value reads on
  // from its next blank as the documented scan does.
  const char* blanks = "<A Note=\"x = y\" Name=\"n = m\"/>";
  EXPECT_EQ(Text(FindAttribute(ctx, blanks, "Name")), "n = m");
  EXPECT_EQ(FindAttribute(ctx, blanks, "y"), nullptr);
  EXPECT_EQ(FatalLines([&] { FindAttributeFrom(ctx, blanks, std::strchr(blanks, 'x'), "Name"); }),
            ErrorLine("Line 1 - XML tag line not well-formed:") + ErrorLine(blanks));
  // A closing quote followed directly by a name: found from the start, but a
  // search from that value skips up to the next blank, past the name.
  const char* tight = "<A a=\"1\"b=\"2\" c=\"3\">";
  EXPECT_EQ(Text(FindAttribute(ctx, tight, "b")), "2");
  const char* one = FindAttribute(ctx, tight, "a");
  EXPECT_EQ(FindAttributeFrom(ctx, tight, one + 1, "b"), nullptr);
  EXPECT_EQ(Text(FindAttributeFrom(ctx, tight, one + 1, "c")), "3");
}

TEST(AttributeIndex, LinesAtTheTagLimitAndLinesThatChange) {
  TestContext t;
  TranslationContext& ctx = t.ctx;
  // 5000 characters: 450 repeated attributes, then one more at the very end.
  std::string line = "<MinorFrame";
  for (int i = 0; i < 450; ++i) line += " R=\"" + std::to_string(i % 10) + "\"";
  line += " Last=\"";
  line += std::string(5000 - line.size() - 3, 'v') + "\"/>";
  ASSERT_EQ(line.size(), 5000u);
  const char* tag = line.c_str();
  int count = 0;
  int sum = 0;
  for (const char* v = FindAttribute(ctx, tag, "R"); v != nullptr; v = FindAttributeFrom(ctx, tag, v + 1, "R")) {
    ++count;
    sum += *v - '0';
  }
  EXPECT_EQ(count, 450);
  EXPECT_EQ(sum, 45 * 45);
  // "<MinorFrame" (11) and 450 of ' R="d"' (2700), ' Last="' (7), '"/>' (3).
  EXPECT_EQ(AttributeText(FindAttribute(ctx, tag, "Last")), std::string(2279, 'v'));
  // The same text buffer with other contents is indexed anew.
  char buffer[64];
  std::strcpy(buffer, "<A Name=\"first\" Kind=\"x\"/>");
  EXPECT_EQ(Text(FindAttribute(ctx, buffer, "Name")), "first");
  std::strcpy(buffer, "<A Kind=\"y\" Name=\"second\"/>");
  EXPECT_EQ(Text(FindAttribute(ctx, buffer, "Name")), "second");
  EXPECT_EQ(Text(FindAttribute(ctx, buffer, "Kind")), "y");
  std::strcpy(buffer, "<A Kind=\"y\" Name=\"second");
  EXPECT_EQ(FatalLines([&] { FindAttribute(ctx, buffer, "Name"); }),
            ErrorLine("Line 1 - XML tag line not well-formed:") + ErrorLine(buffer));
}

}  // namespace
}  // namespace cfgxlate::test
