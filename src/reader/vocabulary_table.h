// The vocabulary of the configuration dialect as data: every element with
// all its spellings and every attribute with all of its, each with the kind
// of value the reader takes and a line of text saying what it is. The tag
// check of -wa/-ea reads it, and so does the schema writer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cfgxlate {

// The kinds of attribute value the reader tells apart.
enum class ValueKind : uint8_t {
  kText,                   // any text
  kNumber32,               // 32-bit decimal (optional "-") or "0x" hexadecimal
  kNumber64,               // the same, 64 bits wide
  kBoolean,                // "true" or "false", letter case ignored
  kSeconds,                // a decimal number of seconds
  kCoreList,               // core numbers separated by ",", or all
  kAccessList,             // access keywords separated by "_"
  kDirection,              // SOURCE or DESTINATION
  kPermissions,            // NONE, READ or READ_WRITE
  kSelector,               // a number, or All
  kModuleAction,           // RESET, SHUTDOWN or IGNORE (and what follows)
  kUnspecifiedAction,      // a module action, or PARTITION
  kErrorLevel,             // MODULE, PARTITION or PROCESS (and what follows)
  kPartitionAction,        // IDLE, WARM_START, COLD_START, IGNORE ... in any letter case
  kSemaphoreKind,          // Counting or HighestLocker, letter case ignored
  kDebuggerMayHalt,        // Always, Never or AfterInit
  kSetAffinityPermission,  // NOT_PERMITTED, INIT_ONLY or ALL_MODES, letter case ignored
  kLockingDiscipline,      // NON_BLOCKING, BLOCKING_PRIORITY or BLOCKING_FIFO, letter case ignored
};

struct AttributeVocabulary {
  std::string_view name;
  ValueKind kind;
  bool required;  // every element of this kind needs it, whatever else it has
  std::string_view doc;
};

struct ElementVocabulary {
  std::vector<std::string_view> spellings;  // the first is the one the schema documents
  std::string_view doc;
  std::vector<AttributeVocabulary> attributes;
};

// An attribute of a window whose name begins so takes any suffix.
inline constexpr std::string_view kWindowUserDataPrefix = "WindowUserData";

// Short names for the columns of the rows, for the files that write them.
namespace vocabulary_columns {
inline constexpr ValueKind kText = ValueKind::kText;
inline constexpr ValueKind kNumber32 = ValueKind::kNumber32;
inline constexpr ValueKind kNumber64 = ValueKind::kNumber64;
inline constexpr ValueKind kBoolean = ValueKind::kBoolean;
inline constexpr ValueKind kSeconds = ValueKind::kSeconds;
inline constexpr bool kRequired = true;
inline constexpr bool kOptional = false;
}  // namespace vocabulary_columns

const std::vector<ElementVocabulary>& TagVocabulary();

// The rows, in two halves: the module and its tables, and the partition
// with what it holds.
void AddModuleVocabulary(std::vector<ElementVocabulary>& rows);
void AddPartitionVocabulary(std::vector<ElementVocabulary>& rows);

}  // namespace cfgxlate
