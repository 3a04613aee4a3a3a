/*
 * Reads a partition's IO device, semaphore and clock elements into records, each appended to the
 * partition's own list and stamped with the line of its tag. All three take a required Name, an
 * object number, used-by flags and a core id through the shared object-attribute readers.
 * Semaphores also get a Kind and a value read by the lenient integer reader below, and clocks get
 * a physical clock and three boolean permissions. Every refused attribute is reported through
 * FatalError.
 */
#include "partitions/devices_semaphores_clocks.h"

#include <cctype>
#include <limits>

#include "core/diagnostics.h"
#include "partitions/object_attributes.h"
#include "reader/attributes.h"
#include "reader/source_spots.h"
#include "util/text.h"

namespace cfgxlate {

namespace oa = object_attributes;

namespace {

// Semaphore values are read leniently: leading blanks and a sign, then as
// many decimal digits as there are. No digits gives 0 without a message;
// values beyond 32 bits stick at the nearest limit.
int32_t LeadingInteger(const char* value) {
  const char* p = value;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // The negative limit is the magnitude of the 32-bit minimum, 2147483648, one more than the
  // positive limit, so "-2147483648" comes back exactly. It is held in 64 bits because it does not
  // fit in 32.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  // Digits stop at the first non-digit, so " 12abc" reads 12 and "abc" reads 0.
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    magnitude = magnitude * 10 + (*p - '0');
    // Clamping after each digit keeps the magnitude at most limit*10+9, so it never overflows. For
    // example, "99999999999" gives 2147483647 and "-99999999999" gives -2147483648.
    if (magnitude > limit) magnitude = limit;
    ++p;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

void ReadSemaphoreKind(TranslationContext& ctx, const char* tag_line, SemaphoreRecord& semaphore) {
  const char* kind = FindAttribute(ctx, tag_line, "Kind");
  if (kind == nullptr) FatalError(ctx, "Required Kind field missing:", tag_line);
  const std::string text = AttributeText(kind);
  // Binary is refused by name before the keyword lookup, so it gets its own message rather than
  // the invalid-kind one.
  if (EqualsIgnoreCase(text, "Binary")) FatalError(ctx, "Binary semaphores not supported:", tag_line);
  const KeywordValue* match =
      FindKeyword(kSemaphoreKinds, [&text](const char* word) { return EqualsIgnoreCase(text, word); });
  if (match == nullptr) FatalError(ctx, "Invalid Semaphore Kind value:", tag_line);
  semaphore.Kind = match->value;
  // A counting semaphore takes an optional InitialValue, and Value keeps its default when that is
  // absent. The only other kind in the table, HighestLocker, requires Priority instead.
  if (semaphore.Kind == kCountingSemaphore) {
    if (const char* initial = FindAttribute(ctx, tag_line, "InitialValue")) semaphore.Value = LeadingInteger(initial);
  } else {
    const char* priority = FindAttribute(ctx, tag_line, "Priority");
    if (priority == nullptr) FatalError(ctx, "Required Priority field missing for HighestLocker Semaphore:", tag_line);
    semaphore.Value = LeadingInteger(priority);
  }
}

}  // namespace

void ReadIODevice(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  IODeviceRecord device;
  device.Where = LineOfTag(ctx);
  device.Name = oa::ReadRequiredName(ctx, tag_line, "Name", "Required Name field missing:");
  device.ObjectNumber = oa::ReadObjectNumber(ctx, tag_line, partition);
  device.ObjectFlags = oa::ReadUsedByFlags(ctx, tag_line);
  oa::ReadCoreId(ctx, tag_line, device.ObjectFlags, device.CoreId);
  // RegisteredNameGiven records presence on its own, so an empty RegisteredName is told apart from
  // none.
  if (const char* value = FindAttribute(ctx, tag_line, "RegisteredName")) {
    device.RegisteredName = AttributeText(value);
    device.RegisteredNameGiven = true;
  }
  partition.IODevices.push_back(std::move(device));
}

void ReadSemaphore(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  SemaphoreRecord semaphore;
  semaphore.Where = LineOfTag(ctx);
  semaphore.Name = oa::ReadRequiredName(ctx, tag_line, "Name", "Required Name field missing:");
  ReadSemaphoreKind(ctx, tag_line, semaphore);
  semaphore.ObjectNumber = oa::ReadObjectNumber(ctx, tag_line, partition);
  // UsedByFrameRelease is refused outside a kernel partition and under the Phase 4 option, and
  // both checks come before its value is parsed.
  if (const char* value = FindAttribute(ctx, tag_line, "UsedByFrameRelease")) {
    if (partition.KernelPartition == 0) {
      FatalError(ctx, "UsedByFrameRelease can only be specified on KernelSpace semaphores:", tag_line);
    }
    if (ctx.settings.Phase4 != 0) FatalError(ctx, "UsedByFrameRelease not supported with Phase 4 Kernel:", tag_line);
    semaphore.UsedByFrameRelease = ParseBoolean(ctx.report, value, "Invalid UsedByFrameRelease value: ", tag_line);
  }
  semaphore.ObjectFlags = oa::ReadUsedByFlags(ctx, tag_line);
  oa::ReadCoreId(ctx, tag_line, semaphore.ObjectFlags, semaphore.CoreId);
  partition.Semaphores.push_back(std::move(semaphore));
}

void ReadClock(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  ClockRecord clock;
  clock.Where = LineOfTag(ctx);
  clock.Name = oa::ReadRequiredName(ctx, tag_line, "Name", "Required Name field missing:");
  if (const char* value = FindAttribute(ctx, tag_line, "PhysicalClock")) {
    // The PhysicalClock text is stored with blanks as underscores, and the Given flag separates an
    // absent value from an empty one.
    clock.PhysicalClock = BlanksToUnderscores(AttributeText(value));
    clock.PhysicalClockGiven = true;
  }
  // SetTime, ReadTime and Alarm are each parsed as a boolean, with a message of their own for a
  // bad value.
  oa::ReadOptionalBoolean(ctx, tag_line, "SetTime", "Invalid SetTime value: ", clock.SetTime);
  oa::ReadOptionalBoolean(ctx, tag_line, "ReadTime", "Invalid ReadTime value: ", clock.ReadTime);
  oa::ReadOptionalBoolean(ctx, tag_line, "Alarm", "Invalid Alarm value: ", clock.Alarm);
  clock.ObjectNumber = oa::ReadObjectNumber(ctx, tag_line, partition);
  clock.ObjectFlags = oa::ReadUsedByFlags(ctx, tag_line);
  oa::ReadCoreId(ctx, tag_line, clock.ObjectFlags, clock.CoreId);
  partition.Clocks.push_back(std::move(clock));
}

}  // namespace cfgxlate
