#include "schema/value_patterns.h"

#include <cctype>
#include <iterator>
#include <string_view>

#include "hm/hm_entries.h"
#include "hm/partition_hm_table.h"
#include "partitions/devices_semaphores_clocks.h"
#include "partitions/memory_access.h"
#include "partitions/partition_attributes.h"
#include "partitions/ports.h"
#include "schedules/entry_settings.h"

namespace cfgxlate {

namespace {

// A number as the reader reads it: "0x" and up to `hex_digits` significant
// hexadecimal digits, or decimal digits up to `largest`, or "-" and digits
// up to 2147483648. No digits at all read as 0.
std::string NumberPattern(int hex_digits, const std::string& largest) {
  return "0x0*[0-9a-fA-F]{0," + std::to_string(hex_digits) + "}|0*(" + DecimalUpTo(largest) + ")?|-0*(" +
         DecimalUpTo("2147483648") + ")?";
}

std::string Alternatives(const std::vector<std::string>& words, bool any_case) {
  std::string pattern;
  for (const std::string& word : words) {
    if (!pattern.empty()) pattern += "|";
    pattern += any_case ? AnyCase(word) : word;
  }
  return pattern;
}

template <size_t N>
std::vector<std::string> Words(const char* const (&keywords)[N]) {
  return std::vector<std::string>(std::begin(keywords), std::end(keywords));
}

template <size_t N>
std::vector<std::string> Words(const KeywordValue (&keywords)[N]) {
  std::vector<std::string> words;
  for (const KeywordValue& row : keywords) words.emplace_back(row.word);
  return words;
}

template <size_t N>
std::string KeywordPattern(const char* const (&keywords)[N]) {
  return Alternatives(Words(keywords), true);
}

// A value that begins with one of the words, anything after it.
std::string BeginningPattern(const std::vector<std::string>& words, bool any_case) {
  return "(" + Alternatives(words, any_case) + ").*";
}

// True when every word of `a` is in `b`.
template <size_t N, size_t M>
constexpr bool WordsIn(const KeywordValue (&a)[N], const KeywordValue (&b)[M]) {
  for (const KeywordValue& row : a) {
    bool found = false;
    for (const KeywordValue& other : b) found = found || std::string_view(row.word) == other.word;
    if (!found) return false;
  }
  return true;
}

// One type serves PartitionRecoveryAction and ScheduleChangeAction, which
// take the same words, tested in different orders.
static_assert(WordsIn(kPartitionRecoveryActions, kScheduleChangeActions) &&
                  WordsIn(kScheduleChangeActions, kPartitionRecoveryActions),
              "PartitionAction is written from the recovery actions alone");

// What a multi-partition table's UnspecifiedAction may begin with: a module
// action, or the PARTITION level that hands the errors to the partition.
std::vector<std::string> UnspecifiedActions() {
  std::vector<std::string> words = Words(kModuleRecoveryActions);
  words.emplace_back(kErrorLevels[kPartitionLevel]);
  return words;
}

std::string BooleanPattern() { return Alternatives({"true", "false"}, true); }

// Keywords joined by single underscores (one may lead), each optionally
// "=true" or "=false" and then anything up to the next underscore.
std::string AccessPattern() {
  std::string keyword;
  for (const auto& [word, suffix] : AccessKeywordSpellings()) {
    if (!keyword.empty()) keyword += "|";
    keyword += AnyCase(std::string(word));
    if (!suffix.empty()) keyword += "(" + AnyCase(std::string(suffix)) + ")?";
  }
  const std::string item = "(" + keyword + ")(=(" + BooleanPattern() + ")[^_]*)?";
  return "(_?" + item + "(_" + item + ")*)?";
}

std::vector<ValueType> BuildValueTypes() {
  const std::string number32 = NumberPattern(8, "4294967295");
  return {
      {ValueKind::kNumber32, "Number32", "A 32-bit number: decimal, \"-\" and decimal, or \"0x\" and hexadecimal",
       number32},
      {ValueKind::kNumber64, "Number64", "A 64-bit number: decimal, \"-\" and decimal, or \"0x\" and hexadecimal",
       NumberPattern(16, "18446744073709551615")},
      {ValueKind::kBoolean, "Boolean", "true or false, in any letter case", BooleanPattern()},
      {ValueKind::kSeconds, "Seconds", "A time in seconds, as a decimal number",
       "[+\\-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+\\-]?[0-9]+)?"},
      {ValueKind::kCoreList, "CoreList", "Core numbers separated by commas, such as 0,1, or all",
       AnyCase("all") + "|[0-9]*(,[0-9]*)*"},
      {ValueKind::kAccessList, "AccessList", "Access keywords joined by underscores, such as Read_Write_Execute",
       AccessPattern()},
      {ValueKind::kDirection, "Direction", "SOURCE or DESTINATION", Alternatives(Words(kPortDirections), false)},
      {ValueKind::kPermissions, "Permissions", "NONE, READ or READ_WRITE, in any letter case",
       AnyCase("NONE") + "|" + AnyCase("READ") + "(_.*)?"},
      {ValueKind::kSelector, "NumberOrAll", "A number, or All for every one", AnyCase("All") + "|" + number32},
      {ValueKind::kModuleAction, "ModuleAction", "RESET, SHUTDOWN or IGNORE",
       BeginningPattern(Words(kModuleRecoveryActions), false)},
      {ValueKind::kUnspecifiedAction, "UnspecifiedAction", "RESET, SHUTDOWN, IGNORE or PARTITION",
       BeginningPattern(UnspecifiedActions(), false)},
      {ValueKind::kErrorLevel, "ErrorLevel", "MODULE, PARTITION or PROCESS",
       BeginningPattern(Words(kErrorLevels), false)},
      {ValueKind::kPartitionAction, "PartitionAction",
       "IDLE, WARM_START, WARM_RESTART, COLD_START, COLD_RESTART or IGNORE, in any letter case",
       BeginningPattern(Words(kPartitionRecoveryActions), true)},
      {ValueKind::kSemaphoreKind, "SemaphoreKind", "Counting or HighestLocker, in any letter case",
       Alternatives(Words(kSemaphoreKinds), true)},
      {ValueKind::kDebuggerMayHalt, "DebuggerMayHalt", "Always, Never or AfterInit",
       Alternatives(Words(kDebuggerMayHaltValues), false)},
      {ValueKind::kSetAffinityPermission, "SetAffinityPermission",
       "NOT_PERMITTED, INIT_ONLY or ALL_MODES, in any letter case", KeywordPattern(kSetAffinityPermissions)},
      {ValueKind::kLockingDiscipline, "LockingDiscipline",
       "NON_BLOCKING, BLOCKING_PRIORITY or BLOCKING_FIFO, in any letter case", KeywordPattern(kLockingDisciplines)},
  };
}

}  // namespace

std::string DecimalUpTo(const std::string& largest) {
  const size_t n = largest.size();
  std::string pattern = n > 1 ? "[0-9]{1," + std::to_string(n - 1) + "}" : "";
  // n digits: the same as `largest` up to some place, smaller there, any
  // digits after it; or `largest` itself.
  for (size_t i = 0; i < n; ++i) {
    if (largest[i] == '0') continue;
    if (!pattern.empty()) pattern += "|";
    pattern += largest.substr(0, i) + "[0-" + std::string(1, static_cast<char>(largest[i] - 1)) + "]";
    if (i + 1 < n) pattern += "[0-9]{" + std::to_string(n - i - 1) + "}";
  }
  return pattern + (pattern.empty() ? "" : "|") + largest;
}

std::string AnyCase(const std::string& word) {
  std::string pattern;
  for (char c : word) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u) != 0) {
      pattern += std::string("[") + static_cast<char>(std::toupper(u)) + static_cast<char>(std::tolower(u)) + "]";
    } else {
      pattern += c;
    }
  }
  return pattern;
}

const std::vector<ValueType>& ValueTypes() {
  static const std::vector<ValueType> types = BuildValueTypes();
  return types;
}

const ValueType* FindValueType(ValueKind kind) {
  for (const ValueType& type : ValueTypes()) {
    if (type.kind == kind) return &type;
  }
  return nullptr;
}

}  // namespace cfgxlate
