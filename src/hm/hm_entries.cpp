/*
 * Matches keyword values of the health-monitoring tables and reads the ErrorIdentifierRef of an
 * ErrorAction line, ending the run when that attribute is missing or out of range.
 */
#include "hm/hm_entries.h"

#include <cctype>
#include <iterator>

#include "core/diagnostics.h"
#include "model/hm.h"
#include "reader/attributes.h"
#include "util/text.h"

namespace cfgxlate {

// ModuleRecoveryActionValue returns an array position as the action value, so the array order has
// to equal these constant values.
static_assert(kModuleActionReset == 0 && kModuleActionShutdown == 1 && kModuleActionIgnore == 2,
              "kModuleRecoveryActions lists the actions by value");

// Tests the keywords in array order and returns the first one the value starts with, so "RESETX"
// still gives 0.
int ModuleRecoveryActionValue(const char* value) {
  for (int action = 0; action < static_cast<int>(std::size(kModuleRecoveryActions)); ++action) {
    if (StartsWith(value, kModuleRecoveryActions[action])) return action;
  }
  return -1;
}

// Compares one character at a time until the keyword ends. A value shorter than the keyword stops
// at its terminating zero, which no keyword letter equals, so the result is false. An empty
// keyword matches any value.
bool BeginsWithIgnoreCase(const char* value, const char* keyword) {
  for (; *keyword != '\0'; ++value, ++keyword) {
    if (std::tolower(static_cast<unsigned char>(*value)) != std::tolower(static_cast<unsigned char>(*keyword))) {
      return false;
    }
  }
  return true;
}

int32_t ReadErrorIdentifierRef(TranslationContext& ctx, const char* tag_line, const char* range_message,
                               const char* range_detail) {
  const char* value = FindAttribute(ctx, tag_line, "ErrorIdentifierRef");
  if (value == nullptr) FatalError(ctx, "Incorrect ErrorAction entry.", "ErrorIdentifierRef not defined:", tag_line);
  int32_t error = ParseDecOrHex(ctx.report, value, tag_line);
  // The accepted range is 0 up to ErrorIdentifierCount - 1, the index range of the action rows.
  if (error < 0 || error >= ErrorIdentifierCount) FatalError(ctx, range_message, range_detail, tag_line);
  return error;
}

}  // namespace cfgxlate
