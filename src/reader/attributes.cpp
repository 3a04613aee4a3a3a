/*
 * Turns attribute values, each given as the position just after its opening quote, into text,
 * integers and booleans, and checks core numbers and name lengths against the settings. Both
 * integer parsers share ReadMagnitude, which only gathers sign, magnitude and an overflow flag;
 * each caller applies its own range and ends the run through FatalError on a bad value.
 */
#include "reader/attributes.h"

#include <cctype>
#include <cstring>

#include "core/reporter.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

[[noreturn]] void InvalidValue(Reporter& report, const char* message, const char* value, const char* tag_line) {
  FatalError(report, message, value, tag_line);
}

// Reads the digits of a value; false when it does not end at the closing
// quote. `limit` bounds the magnitude of a non-negative value.
bool ReadMagnitude(const char* value, bool* negative, uint64_t* magnitude, bool* overflow) {
  const char* p = value;
  *negative = false;
  *magnitude = 0;
  *overflow = false;
  if (p[0] == '0' && p[1] == 'x') {
    p += 2;
    while (std::isxdigit(static_cast<unsigned char>(*p))) {
      int digit = std::isdigit(static_cast<unsigned char>(*p))
                      ? *p - '0'
                      : std::tolower(static_cast<unsigned char>(*p)) - 'a' + 10;
      if (*magnitude > (UINT64_MAX >> 4)) *overflow = true;
      *magnitude = (*magnitude << 4) | static_cast<uint64_t>(digit);
      ++p;
    }
  } else {
    if (*p == '-') {
      *negative = true;
      ++p;
    }
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      uint64_t digit = static_cast<uint64_t>(*p - '0');
      if (*magnitude > (UINT64_MAX - digit) / 10) *overflow = true;
      *magnitude = *magnitude * 10 + digit;
      ++p;
    }
  }
  return *p == '"';
}

// The magnitude of INT32_MIN; both parsers hold negative values to it.
constexpr uint64_t kLowestNegativeMagnitude = 2147483648u;

}  // namespace

std::string AttributeText(const char* value) {
  const char* close = std::strchr(value, '"');
  return close == nullptr ? std::string(value) : std::string(value, static_cast<size_t>(close - value));
}

int32_t ParseDecOrHex(Reporter& report, const char* value, const char* tag_line) {
  bool negative, overflow;
  uint64_t magnitude;
  bool well_ended = ReadMagnitude(value, &negative, &magnitude, &overflow);
  // Non-negative values up to 0xFFFFFFFF keep their bits, so "0xFFFFFFFF" and "4294967295" both
  // come back as -1.
  if (!well_ended || overflow || (negative ? magnitude > kLowestNegativeMagnitude : magnitude > 0xFFFFFFFFu)) {
    InvalidValue(report, "Invalid DecOrHexValue:", value, tag_line);
  }
  // "-2147483648" gives magnitude 0x80000000; 0 minus it in unsigned arithmetic is 0x80000000
  // again, read back as INT32_MIN.
  uint32_t bits =
      negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(magnitude)) : static_cast<uint32_t>(magnitude);
  return static_cast<int32_t>(bits);
}

int64_t ParseDecOrHex64(Reporter& report, const char* value, const char* tag_line) {
  bool negative, overflow;
  uint64_t magnitude;
  bool well_ended = ReadMagnitude(value, &negative, &magnitude, &overflow);
  // Range is checked before the ending, so a value failing both gets the plain message.
  if (overflow || (negative && magnitude > kLowestNegativeMagnitude)) {
    InvalidValue(report, "Invalid DecOrHexValue:", value, tag_line);
  }
  if (!well_ended) InvalidValue(report, "Invalid DecOrHexValue(64-bit value):", value, tag_line);
  // Magnitudes above INT64_MAX keep their bits: "0xFFFFFFFFFFFFFFFF" comes back as -1.
  uint64_t bits = negative ? 0u - magnitude : magnitude;
  return static_cast<int64_t>(bits);
}

int ParseBoolean(Reporter& report, const char* value, const char* message, const char* tag_line) {
  // The closing quote is compared too, so "trueish" is fatal here, while ParseBooleanPrefix
  // returns 1 for it.
  if (strncasecmp(value, "true\"", 5) == 0) return 1;
  if (strncasecmp(value, "false\"", 6) == 0) return 0;
  FatalError(report, message, tag_line);
}

int ParseBooleanPrefix(Reporter& report, const char* value, const char* message, const char* tag_line) {
  if (strncasecmp(value, "true", 4) == 0) return 1;
  if (strncasecmp(value, "false", 5) == 0) return 0;
  FatalError(report, message, tag_line);
}

const char* NextCoreListItem(Reporter& report, const ModuleSettings& settings, const char* text, int32_t* number) {
  const char* p = text;
  int64_t value = 0;
  while (*p != ',' && *p != '\0') {
    if (!std::isdigit(static_cast<unsigned char>(*p))) FatalError(report, "Invalid core list value:", text);
    // Digits stop adding once value passes INT32_MAX, so the int64 cannot overflow on a long item.
    if (value <= INT32_MAX) value = value * 10 + (*p - '0');
    ++p;
  }
  // With four cores, "2,5" returns 2 and a pointer to "5"; the next call reads 5, not below 4, and
  // is fatal.
  if (value >= settings.NumberOfCores) FatalError(report, "Invalid core value in list:", text);
  *number = static_cast<int32_t>(value);
  return *p == ',' ? p + 1 : nullptr;
}

void CheckObjectNameLength(Reporter& report, const ModuleSettings& settings, const std::string& name) {
  if (settings.NameLength32 != 0) {
    if (name.size() > 32) FatalError(report, "Name longer than 32 characters:", name.c_str());
  } else if (name.size() > 30) {
    FatalError(report, "Name longer than 30 characters:", name.c_str());
  }
}

}  // namespace cfgxlate
