// Pieces shared by the three HM table elements: keyword values and the
// ErrorIdentifierRef of an ErrorAction line.
#pragma once

#include <string_view>

#include <cstddef>
#include <cstdint>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

// The child element of every health-monitoring table.
inline constexpr std::string_view kErrorActionSpellings[] = {"<ErrorAction "};

// The module recovery actions, each at the position of its value
// (kModuleActionReset, kModuleActionShutdown, kModuleActionIgnore), tested
// in this order.
inline constexpr const char* kModuleRecoveryActions[] = {"RESET", "SHUTDOWN", "IGNORE"};

// The ErrorLevel keywords: a multi-partition table takes MODULE or
// PARTITION, a partition table PROCESS or PARTITION, and an UnspecifiedAction
// of PARTITION hands the errors to the partition. Like the actions above,
// a value is taken when it begins with the keyword (case-sensitive).
enum ErrorLevelKeyword : size_t { kModuleLevel, kPartitionLevel, kProcessLevel };
inline constexpr const char* kErrorLevels[] = {"MODULE", "PARTITION", "PROCESS"};

// The position in kModuleRecoveryActions of the first keyword the value
// begins with (case-sensitive); -1 for anything else.
int ModuleRecoveryActionValue(const char* value);

// True when the value begins with the keyword, ignoring letter case.
bool BeginsWithIgnoreCase(const char* value, const char* keyword);

// The required ErrorIdentifierRef of an ErrorAction line; out of 0..31 is
// fatal with the given message pair.
int32_t ReadErrorIdentifierRef(TranslationContext& ctx, const char* tag_line, const char* range_message,
                               const char* range_detail);

}  // namespace cfgxlate
