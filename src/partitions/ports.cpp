/*
 * Reads the sampling ports, queuing ports and connections of a partition into the lists on its
 * record. Both port kinds share ReadPortStart (permission check, name, direction and message size)
 * and ReadPortEnd (transfers per window and mapping). Each kind reads its own attributes between
 * those two steps. Only the sampling port passes an upper-limit message for MaxTransfersPerWindow.
 * Every port and connection stores a pointer to its owning partition.
 */
#include "partitions/ports.h"

#include <cctype>
#include <cstdint>
#include <iterator>
#include <limits>

#include "core/diagnostics.h"
#include "partitions/object_attributes.h"
#include "reader/attributes.h"
#include "reader/source_spots.h"
#include "util/text.h"

namespace cfgxlate {

namespace oa = object_attributes;

// ReadDirection returns an entry's position in kPortDirections as the direction value, so these
// positions must equal the constants.
static_assert(kSourcePort == 0 && kDestinationPort == 1, "kPortDirections lists the directions by value");

namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int32_t kMaxSamplingTransfersPerWindow = 255;
// PortMapping must lie between 0 and this value, inclusive.
constexpr uint32_t kMaxPortMapping = 65535;

void CheckPortsAllowed(TranslationContext& ctx, const char* tag_line, const PartitionRecord& partition) {
  // Ports are allowed when the partition has ARINC 653 objects, when the settings allow ports in
  // partitions without them, or when the partition sets ARINC653Ports.
  if (partition.NoObjects != 0 && ctx.settings.PortsInNonArincPartitions == 0 && partition.ARINC653Ports == 0) {
    FatalError(ctx, "Cannot specify ARINC653 objects if NoObjects is true or ARINC653Partition is false:", tag_line);
  }
}

std::string ReadPortName(TranslationContext& ctx, const char* tag_line) {
  const char* value = FindAttribute(ctx, tag_line, "PortName");
  // PortName is preferred, and Name is used only when PortName is absent.
  if (value == nullptr) value = FindAttribute(ctx, tag_line, "Name");
  if (value == nullptr) FatalError(ctx, "Required PortName or Name field missing:", tag_line);
  return BlanksToUnderscores(AttributeText(value));
}

int32_t ReadDirection(TranslationContext& ctx, const char* tag_line, const char* invalid_message) {
  const char* value = FindAttribute(ctx, tag_line, "Direction");
  if (value == nullptr) FatalError(ctx, "Required Direction field missing:", tag_line);
  const std::string text = AttributeText(value);
  for (int32_t direction = 0; direction < static_cast<int32_t>(std::size(kPortDirections)); ++direction) {
    // The match is exact and case-sensitive, unlike IsKeyword.
    if (text == kPortDirections[direction]) return direction;
  }
  FatalError(ctx, invalid_message, tag_line);
}

int32_t ReadMaxMessageSize(TranslationContext& ctx, const char* tag_line) {
  const char* value = FindAttribute(ctx, tag_line, "MaxMessageSize");
  if (value == nullptr) FatalError(ctx, "Required MaxMessageSize field missing:", tag_line);
  int32_t size = ParseDecOrHex(ctx.report, value, tag_line);
  // Zero is refused before the range check below.
  if (size == 0) FatalError(ctx, "Invalid MaxMessageSize specification:", tag_line);
  // Compared unsigned: a negative size is as unusable as a huge one.
  if (static_cast<uint32_t>(size) > static_cast<uint32_t>(SYSTEM_LIMIT_MESSAGE_SIZE)) {
    FatalError(ctx, "MaxMessageSize value larger than SYSTEM_LIMIT_MESSAGE_SIZE:", tag_line);
  }
  return size;
}

// Seconds written with a point ("0.5", "2.") as nanoseconds. Fraction digits
// after the ninth are ignored. A period whose nanoseconds do not fit in 64
// signed bits is refused.
int64_t ReadRefreshRate(TranslationContext& ctx, const char* value, const char* tag_line) {
  // This equals 9223372036, the largest whole-second count whose nanoseconds fit in int64_t.
  constexpr int64_t kMaxWholeSeconds = std::numeric_limits<int64_t>::max() / kNanosecondsPerSecond;
  const char* p = value;
  // The sign is applied at the end. Example: "-0.5" gives -500000000.
  const bool negative = *p == '-';
  if (negative) ++p;
  int64_t whole = 0;
  bool too_large = false;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    // Stop growing once out of range, so that long digit runs cannot overflow.
    if (!too_large) whole = whole * 10 + (*p - '0');
    too_large = too_large || whole > kMaxWholeSeconds;
    ++p;
  }
  // The point is required, so "2" is refused while "2." is accepted.
  if (*p != '.' || too_large) FatalError(ctx, "Invalid RefreshRateSeconds value:", tag_line);
  ++p;
  int64_t fraction = 0;
  // The first fraction digit counts in tenths: 100000000 nanoseconds each. Example: "0.5" gives 5
  // * 100000000 = 500000000.
  int64_t scale = kNanosecondsPerSecond / 10;
  // Digits past the ninth are left unread, and nothing after the digits is checked.
  for (int digits = 0; digits < 9 && std::isdigit(static_cast<unsigned char>(*p)); ++digits, ++p) {
    fraction += (*p - '0') * scale;
    scale /= 10;
  }
  const int64_t whole_nanoseconds = whole * kNanosecondsPerSecond;
  // whole is at most kMaxWholeSeconds, so the product cannot overflow. Example: "9223372036.9"
  // gives 9223372036000000000 + 900000000, which exceeds the int64_t maximum and is refused.
  if (whole_nanoseconds > std::numeric_limits<int64_t>::max() - fraction) {
    FatalError(ctx, "Invalid RefreshRateSeconds value:", tag_line);
  }
  const int64_t nanoseconds = whole_nanoseconds + fraction;
  // nanoseconds is never negative here, so negating it cannot overflow.
  return negative ? -nanoseconds : nanoseconds;
}

// MaxTransfersPerWindow of either port kind; `upper_limit_message` is null
// for queuing ports, which have no upper limit.
int32_t ReadMaxTransfersPerWindow(TranslationContext& ctx, const char* tag_line, int32_t direction,
                                  const char* upper_limit_message) {
  const char* value = FindAttribute(ctx, tag_line, "MaxTransfersPerWindow");
  if (value == nullptr) {
    // A missing value is an error only for destination ports, and only when the settings require
    // it. Otherwise the result is 0.
    if (direction == kDestinationPort && ctx.settings.RequireMaxTransfersPerWindow != 0) {
      FatalError(ctx, "Required MaxTransfersPerWindow field missing:", tag_line);
    }
    return 0;
  }
  if (direction == kSourcePort) {
    // The attribute is refused on source ports even though it is optional there.
    FatalError(ctx, "MaxTransfersPerWindow specification only alowed for DESTINATION ports:", tag_line);
  }
  int32_t transfers = ParseDecOrHex(ctx.report, value, tag_line);
  // Negative values are refused for both kinds. The upper limit of 255 applies only when a message
  // is passed, that is, for sampling ports.
  if (transfers < 0) FatalError(ctx, "Invalid MaxTransfersPerWindow specification, negative value:", tag_line);
  if (upper_limit_message != nullptr && transfers > kMaxSamplingTransfersPerWindow) {
    FatalError(ctx, upper_limit_message, tag_line);
  }
  return transfers;
}

int32_t ReadPortMapping(TranslationContext& ctx, const char* tag_line) {
  const char* value = FindAttribute(ctx, tag_line, "PortMapping");
  if (value == nullptr) return 0;
  int32_t mapping = ParseDecOrHex(ctx.report, value, tag_line);
  // Taken as unsigned, so negative values are out of range as well.
  if (static_cast<uint32_t>(mapping) > kMaxPortMapping) {
    FatalError(ctx, "Invalid PortMapping value, must be between 0 and 65535:", tag_line);
  }
  return mapping;
}

// The attributes both kinds of port begin with.
void ReadPortStart(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition,
                   const char* direction_message, PortRecord& port) {
  CheckPortsAllowed(ctx, tag_line, partition);
  // The port keeps a pointer to its partition rather than a copy.
  port.Partition = &partition;
  port.Where = LineOfTag(ctx);
  port.Name = ReadPortName(ctx, tag_line);
  port.Direction = ReadDirection(ctx, tag_line, direction_message);
  port.MaxMessageSize = ReadMaxMessageSize(ctx, tag_line);
}

// And those they end with.
void ReadPortEnd(TranslationContext& ctx, const char* tag_line, const char* upper_limit_message, PortRecord& port) {
  port.MaxTransfersPerWindow = ReadMaxTransfersPerWindow(ctx, tag_line, port.Direction, upper_limit_message);
  port.PortMapping = ReadPortMapping(ctx, tag_line);
}

}  // namespace

void ReadSamplingPort(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  SamplingPortRecord port;
  ReadPortStart(ctx, tag_line, partition, "Invalid Sampling Port Direction specifier:", port);
  // RefreshRateSeconds is optional. When absent, the field keeps its default.
  if (const char* value = FindAttribute(ctx, tag_line, "RefreshRateSeconds")) {
    port.RefreshRateSeconds = ReadRefreshRate(ctx, value, tag_line);
  }
  ReadPortEnd(ctx, tag_line,
              "Invalid MaxTransfersPerWindow specification, value to large (> 255) for Sampling Ports:", port);
  partition.SamplingPorts.push_back(std::move(port));
}

void ReadQueuingPort(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  QueuingPortRecord port;
  ReadPortStart(ctx, tag_line, partition, "Invalid Queuing Port Direction specifier:", port);
  const char* messages = FindAttribute(ctx, tag_line, "MaxNbMessages");
  // The plural spelling is preferred, and the singular is used only when the plural is absent.
  if (messages == nullptr) messages = FindAttribute(ctx, tag_line, "MaxNbMessage");
  if (messages == nullptr) FatalError(ctx, "Required MaxNbMessage or MaxNbMessages field missing:", tag_line);
  port.MaxNbMessages = ParseDecOrHex(ctx.report, messages, tag_line);
  // A queue must hold at least one message.
  if (port.MaxNbMessages < 1) FatalError(ctx, "Invalid MaxNbMessage/MaxNbMessages specification:", tag_line);
  ReadPortEnd(ctx, tag_line, nullptr, port);
  partition.QueuingPorts.push_back(std::move(port));
}

void ReadConnection(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  // Connections skip CheckPortsAllowed and have no direction or size. Their object number comes
  // from ReadObjectNumber, which receives the partition.
  ConnectionRecord connection;
  connection.Where = LineOfTag(ctx);
  connection.Partition = &partition;
  connection.Name = ReadPortName(ctx, tag_line);
  connection.ObjectNumber = oa::ReadObjectNumber(ctx, tag_line, partition);
  connection.ObjectFlags = oa::ReadUsedByFlags(ctx, tag_line);
  partition.Connections.push_back(std::move(connection));
}

}  // namespace cfgxlate
