// Attribute lookup and value parsing: numbers, booleans, core lists and the
// object-name length rule.
#include <gtest/gtest.h>

#include "reader/attributes.h"
#include "run_helpers.h"

namespace cfgxlate::test {
namespace {

// Parses the value of V in a tag line built around `value`.
template <typename Parse>
auto WithValue(const std::string& value, Parse parse) {
  TestContext t;
  // The tag string lives until parse returns, so the value pointer found in it stays valid; for
  // value "31k" the parser gets a pointer to 31k"/> and the whole tag <Value V="31k"/>.
  const std::string tag = "<Value V=\"" + value + "\"/>";
  return parse(t.ctx.report, FindAttribute(t.ctx, tag.c_str(), "V"), tag.c_str());
}
int32_t Dec(const std::string& value) { return WithValue(value, ParseDecOrHex); }
int64_t Dec64(const std::string& value) { return WithValue(value, ParseDecOrHex64); }
// Shared by Boolean and by the expected error lines, so both sides of each comparison use the same
// message.
const char* const kMessage = "Invalid UsedByKernelTask value:";
// With prefix set, ParseBooleanPrefix is used, which the tests below show reads only the start of
// the value.
int Boolean(const std::string& value, bool prefix = false) {
  return WithValue(value, [&](Reporter& report, const char* v, const char* tag) {
    return prefix ? ParseBooleanPrefix(report, v, kMessage, tag) : ParseBoolean(report, v, kMessage, tag);
  });
}

// The lines of a number error: the text from the value on, then the tag.
std::string NumberError(const std::string& message, const std::string& value) {
  return ErrorLine("Line 1 - " + message) + ErrorLine(value + "\"/>") + ErrorLine("<Value V=\"" + value + "\"/>");
}

std::string Text(const char* value) { return value == nullptr ? "(none)" : AttributeText(value); }

TEST(FindAttribute, MatchesWholeNamesInAnyOrder) {
  TestContext t;
  const char* tag = "<Semaphore Name = \"A\" Kind=  \"Counting\"/>";
  EXPECT_EQ(Text(FindAttribute(t.ctx, tag, "Name")), "A");
  EXPECT_EQ(Text(FindAttribute(t.ctx, tag, "Kind")), "Counting");
  EXPECT_EQ(FindAttribute(t.ctx, tag, "Kin"), nullptr);
  EXPECT_EQ(FindAttribute(t.ctx, "<Semaphore/>", "Name"), nullptr);
  // Values may hold ">" and spaces; the first of two equal names wins, and
  // searching on from a found value finds the next one.
  EXPECT_EQ(Text(FindAttribute(t.ctx, "<Core ID=\"a > b\" Other=\"x\">", "Other")), "x");
  const char* repeated = "<Core ID=\"1\" Other=\"x\" ID=\"2\">";
  const char* first = FindAttribute(t.ctx, repeated, "ID");
  EXPECT_EQ(Text(first), "1");
  // Searching on from the found value pointer itself, not from past it, still skips the first ID
  // and lands on the second.
  const char* second = FindAttributeFrom(t.ctx, repeated, first, "ID");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(second), "2");
  EXPECT_EQ(FindAttributeFrom(t.ctx, repeated, second, "ID"), nullptr);
  // A value's closing quote ends it even with no blank after it.
  EXPECT_EQ(Text(FindAttribute(t.ctx, "<A a=\"1\"b=\"2\">", "b")), "2");
}

TEST(FindAttribute, MalformedAttributesAreFatalOnlyWhenScanned) {
  TestContext t;
  const char* unclosed = "<Semaphore Name=\"A\" Kind=\"Counting>";
  // Name is found because the scan stops there, before Kind's unclosed value; any lookup that must
  // read past that value is fatal, whether or not its name exists.
  EXPECT_EQ(Text(FindAttribute(t.ctx, unclosed, "Name")), "A");
  const std::string expected = ErrorLine("Line 1 - XML tag line not well-formed:") + ErrorLine(unclosed);
  EXPECT_EQ(FatalLines([&] { FindAttribute(t.ctx, unclosed, "Kind"); }), expected);
  EXPECT_EQ(FatalLines([&] { FindAttribute(t.ctx, unclosed, "Priority"); }), expected);
  // A value cut off at the end of the line, an unquoted value, and a name with no "=" each make
  // the whole line fatal.
  for (const char* bad : {"<Semaphore Name=\"", "<Semaphore Name=A/>", "<Semaphore Name x=\"A\"/>"}) {
    EXPECT_EQ(FatalLines([&] { FindAttribute(t.ctx, bad, "Kind"); }),
              ErrorLine("Line 1 - XML tag line not well-formed:") + ErrorLine(bad));
  }
}

TEST(Values, DecimalAndHexadecimalValues) {
  // Values wrap to 32 bits: 0xffffFFFF and 4294967295 give -1, 2147483648 gives INT32_MIN; an
  // empty value, a lone "-" and a bare "0x" give 0, and leading zeros stay decimal, so 007 is 7.
  const std::vector<std::pair<const char*, int32_t>> good = {{"0x1F", 31},
                                                             {"0xffffFFFF", -1},
                                                             {"4294967295", -1},
                                                             {"-1", -1},
                                                             {"-2147483648", INT32_MIN},
                                                             {"2147483648", INT32_MIN},
                                                             {"", 0},
                                                             {"-", 0},
                                                             {"0x", 0},
                                                             {"007", 7}};
  for (const auto& [text, number] : good) EXPECT_EQ(Dec(text), number) << text;
  // Rejected: an uppercase X, blanks on either side, trailing letters, a plus sign, a negative hex
  // value, anything below INT32_MIN or above 32 unsigned bits.
  for (const char* bad : {"0X1F", "31 ", " 31", "31k", "0x1G", "+5", "-0x1", "-2147483649", "4294967296", "0x100000000",
                          "99999999999999999999"}) {
    EXPECT_EQ(FatalLines([&] { Dec(bad); }), NumberError("Invalid DecOrHexValue:", bad)) << bad;
  }
}

TEST(Values, SixtyFourBitValues) {
  const std::vector<std::pair<const char*, int64_t>> good = {{"0x100000000", INT64_C(4294967296)},
                                                             {"18446744073709551615", -1},
                                                             {"0xFFFFFFFFFFFFFFFF", -1},
                                                             {"-2147483648", INT64_C(-2147483648)}};
  for (const auto& [text, number] : good) EXPECT_EQ(Dec64(text), number) << text;
  // Out-of-range values keep the plain message even in 64-bit parsing, and the negative floor
  // stays at -2147483648.
  for (const char* range : {"-2147483649", "0x10000000000000000", "18446744073709551616"}) {
    EXPECT_EQ(FatalLines([&] { Dec64(range); }), NumberError("Invalid DecOrHexValue:", range)) << range;
  }
  // Bad text after a number gets the 64-bit message instead, unlike the range errors above.
  for (const char* ending : {"0X1F", "31 ", "12abc"}) {
    EXPECT_EQ(FatalLines([&] { Dec64(ending); }), NumberError("Invalid DecOrHexValue(64-bit value):", ending))
        << ending;
  }
}

TEST(Values, BooleansAreTrueOrFalseInAnyCase) {
  for (const auto& [text, truth] : std::vector<std::pair<const char*, int>>{{"TRUE", 1}, {"True", 1}, {"false", 0}}) {
    EXPECT_EQ(Boolean(text), truth) << text;
  }
  // Unlike number errors, a boolean error has only two lines: the message and the tag, with no
  // line for the value.
  for (const char* bad : {"yes", "1", "trueish", "true ", ""}) {
    EXPECT_EQ(FatalLines([&] { Boolean(bad); }),
              ErrorLine(std::string("Line 1 - ") + kMessage) + ErrorLine(std::string("<Value V=\"") + bad + "\"/>"))
        << bad;
  }
  // The prefix form only looks at the beginning.
  EXPECT_EQ(Boolean("trueish", true), 1);
  // The prefix form accepts a trailing blank, yet "1" is still fatal because its start is neither
  // true nor false.
  EXPECT_EQ(Boolean("FALSE ", true), 0);
  EXPECT_EQ(FatalLines([&] { Boolean("1", true); }),
            ErrorLine(std::string("Line 1 - ") + kMessage) + ErrorLine("<Value V=\"1\"/>"));
}

TEST(CoreList, ItemsMustBeCoresOfTheModule) {
  TestContext t;
  t.ctx.settings.NumberOfCores = 2;
  int32_t core = -1;
  // Each call sets core and returns the text after the comma, or nullptr after the last item.
  const char* next = NextCoreListItem(t.ctx.report, t.ctx.settings, "0,1", &core);
  EXPECT_EQ(core, 0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(NextCoreListItem(t.ctx.report, t.ctx.settings, next, &core), nullptr);
  EXPECT_EQ(core, 1);
  EXPECT_EQ(NextCoreListItem(t.ctx.report, t.ctx.settings, "", &core), nullptr);
  EXPECT_EQ(core, 0);

  next = NextCoreListItem(t.ctx.report, t.ctx.settings, "0,2", &core);
  // Item 2 is out of range for two cores, and the error line shows the rest of the list from that
  // item.
  EXPECT_EQ(FatalLines([&] { NextCoreListItem(t.ctx.report, t.ctx.settings, next, &core); }),
            ErrorLine("Line 1 - Invalid core value in list:") + ErrorLine("2"));
  // A blank after the comma is a format error with a different message, and the text shown keeps
  // the blank.
  next = NextCoreListItem(t.ctx.report, t.ctx.settings, "0, 1", &core);
  EXPECT_EQ(FatalLines([&] { NextCoreListItem(t.ctx.report, t.ctx.settings, next, &core); }),
            ErrorLine("Line 1 - Invalid core list value:") + ErrorLine(" 1"));
  EXPECT_EQ(FatalLines([&] { NextCoreListItem(t.ctx.report, t.ctx.settings, "-1", &core); }),
            ErrorLine("Line 1 - Invalid core list value:") + ErrorLine("-1"));
}

TEST(ObjectNames, LimitIs30CharactersOr32WithTheSwitch) {
  TestContext t;
  const std::string name31(31, 'n'), name33(33, 'n');
  CheckObjectNameLength(t.ctx.report, t.ctx.settings, std::string(30, 'n'));
  EXPECT_EQ(FatalLines([&] { CheckObjectNameLength(t.ctx.report, t.ctx.settings, name31); }),
            ErrorLine("Line 1 - Name longer than 30 characters:") + ErrorLine(name31));
  // With NameLength32 set, 31 and 32 characters pass and the limit named in the message becomes
  // 32.
  t.ctx.settings.NameLength32 = 1;
  CheckObjectNameLength(t.ctx.report, t.ctx.settings, name31);
  CheckObjectNameLength(t.ctx.report, t.ctx.settings, std::string(32, 'n'));
  EXPECT_EQ(FatalLines([&] { CheckObjectNameLength(t.ctx.report, t.ctx.settings, name33); }),
            ErrorLine("Line 1 - Name longer than 32 characters:") + ErrorLine(name33));
}

}  // namespace
}  // namespace cfgxlate::test
