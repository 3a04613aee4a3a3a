/*
 * Implements the attribute readers shared by partitions, objects and ports. Each one looks up a
 * single attribute (or a pair of spellings) and converts it with the common number and boolean
 * parsers. When the attribute is absent, a reader either raises a fatal error or leaves its
 * outputs untouched. The object-number readers share one lower bound, chosen by whether the
 * partition is the kernel partition.
 */
#include "partitions/object_attributes.h"

#include "core/diagnostics.h"
#include "reader/attributes.h"
#include "util/text.h"

namespace cfgxlate::object_attributes {

std::string ReadRequiredName(TranslationContext& ctx, const char* tag_line, const char* attribute,
                             const char* missing_message) {
  const char* value = FindAttribute(ctx, tag_line, attribute);
  if (value == nullptr) FatalError(ctx, missing_message, tag_line);
  return BlanksToUnderscores(AttributeText(value));
}

bool ReadOptionalBoolean(TranslationContext& ctx, const char* tag_line, AttributeName attribute, const char* message,
                         int32_t& field) {
  const char* value = attribute.alternative != nullptr
                          ? FindAttributeEither(ctx, tag_line, attribute.name, attribute.alternative)
                          : FindAttribute(ctx, tag_line, attribute.name);
  // An absent attribute leaves `field` unchanged, so callers keep whatever value the record
  // already held.
  if (value == nullptr) return false;
  field = ParseBoolean(ctx.report, value, message, tag_line);
  return true;
}

namespace {

int32_t ObjectNumberThreshold(const TranslationContext& ctx, const PartitionRecord& partition) {
  return partition.KernelPartition != 0 ? ctx.settings.NextKernelObject : ctx.settings.FirstVirtualUserObject;
}

}  // namespace

void CheckObjectNumber(TranslationContext& ctx, const char* tag_line, const PartitionRecord& partition,
                       int64_t lowest_number_used) {
  // Example: with FirstVirtualUserObject at 10 in a non-kernel partition, 9 is fatal and 10
  // passes.
  if (lowest_number_used < ObjectNumberThreshold(ctx, partition)) {
    FatalError(ctx, "Invalid ObjectNumber specification, value too small:", tag_line);
  }
}

int32_t ReadObjectNumber(TranslationContext& ctx, const char* tag_line, const PartitionRecord& partition) {
  const char* value = FindAttribute(ctx, tag_line, "ObjectNumber");
  // An absent attribute skips the range check entirely; a present one is checked before it is
  // returned.
  if (value == nullptr) return -1;
  int32_t number = ParseDecOrHex(ctx.report, value, tag_line);
  CheckObjectNumber(ctx, tag_line, partition, number);
  return number;
}

uint8_t ReadUsedByFlags(TranslationContext& ctx, const char* tag_line) {
  uint8_t flags = 0;
  if (const char* value = FindAttribute(ctx, tag_line, "UsedByCallback")) {
    // The given bit is set even for "false", so callers can tell an explicit false from an absent
    // attribute; the same holds for UsedByKernelTask below.
    flags |= kUsedByCallbackGiven;
    if (ParseBoolean(ctx.report, value, "Invalid UsedByCallback value: ", tag_line) != 0) flags |= kUsedByCallbackValue;
  }
  if (const char* value = FindAttribute(ctx, tag_line, "UsedByKernelTask")) {
    flags |= kUsedByKernelTaskGiven;
    if (ParseBoolean(ctx.report, value, "Invalid UsedByKernelTask value: ", tag_line) != 0) {
      flags |= kUsedByKernelTaskValue;
    }
  }
  return flags;
}

void ReadCoreId(TranslationContext& ctx, const char* tag_line, uint8_t& flags, int32_t& core_id) {
  const char* value = FindAttributeEither(ctx, tag_line, "CoreId", "CoreID");
  if (value == nullptr) return;
  core_id = ParseDecOrHex(ctx.report, value, tag_line);
  flags |= kCoreIdGiven;
}

void ReadLockPriority(TranslationContext& ctx, const char* tag_line, int32_t& value, int32_t& specified) {
  const char* text = FindAttribute(ctx, tag_line, "LockPriority");
  if (text == nullptr) return;
  // The value is compared whole: "scheduler" gives -1, while anything else goes to the number
  // parser; either way `specified` becomes 1.
  value = EqualsIgnoreCase(AttributeText(text), "Scheduler") ? -1 : ParseDecOrHex(ctx.report, text, tag_line);
  specified = 1;
}

uint64_t ReadStackPhysicalAddress(TranslationContext& ctx, const char* tag_line) {
  const char* value = FindAttribute(ctx, tag_line, "StackPhysicalAddress");
  if (value == nullptr) return 0;
  uint64_t address = static_cast<uint64_t>(ParseDecOrHex64(ctx.report, value, tag_line));
  // Rejecting an explicit 0 keeps 0 free to mean that the attribute was absent.
  if (address == 0) FatalError(ctx, "Invalid StackPhysicalAddress specification:", tag_line);
  return address;
}

}  // namespace cfgxlate::object_attributes
