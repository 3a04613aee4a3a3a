/*
 * Resolves one end of a channel to a sampling port, queuing port or connection of a partition in
 * the model, checks it, and binds it to the channel. ResolveEnd finds the partition by identifier,
 * checks an optional name, and looks the port up by name. ReadSourceEnd and ReadDestinationEnd
 * then check kind, direction and that the port is not already in a channel, point the port at the
 * channel, store it as the source or a destination, and pass on to the transfer-mode reading. The
 * source's kind, kept in ChannelState, is what later destinations are checked against.
 */
#include "channels/channel_end.h"

#include <cstring>
#include <string>

#include "channels/port_index.h"
#include "channels/transfer_mode.h"
#include "core/diagnostics.h"
#include "partitions/partition_lookup.h"
#include "reader/attributes.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

PortReference ResolveEnd(TranslationContext& ctx, const char* tag_line) {
  const char* identifier = FindAttribute(ctx, tag_line, "PartitionIdentifier");
  if (identifier == nullptr) FatalError(ctx, "Channel missing PartitionIdentifier:", tag_line);
  PartitionRecord* partition =
      FindPartitionByIdentifier(ctx.model.partitions, ParseDecOrHex(ctx.report, identifier, tag_line));
  if (partition == nullptr) {
    FatalError(ctx, "PartitionIdentifier in Channel does not map to an existing partition:", tag_line);
  }
  const char* partition_name = FindAttribute(ctx, tag_line, "PartitionName");
  if (partition_name != nullptr && !PartitionNameMatches(partition_name, partition->LookupName())) {
    FatalError(ctx, "PartitionName is not correct in channel specification:", tag_line);
  }
  const char* port_name = FindAttribute(ctx, tag_line, "PortName");
  if (port_name == nullptr) FatalError(ctx, "Channel missing PortName:", tag_line);
  // The port name is matched after blanks become underscores; a name that matches nothing gives an
  // empty PortReference, which the callers report as kind kNone.
  return FindChannelEnd(ctx.model.channels, *partition, BlanksToUnderscores(AttributeText(port_name)));
}

// Returns a reference to the pointer itself, so callers use it both to test for an earlier channel
// and to bind this one; the reference must not be empty.
ChannelRecord*& ChannelOf(const PortReference& port) {
  if (PortRecord* named = port.Port()) return named->Channel;
  return port.Connection->Channel;
}

// The first member that is set decides, in the order sampling, queuing, connection.
SourceKind KindOf(const PortReference& port) {
  if (port.Sampling != nullptr) return SourceKind::kSampling;
  if (port.Queuing != nullptr) return SourceKind::kQueuing;
  if (port.Connection != nullptr) return SourceKind::kConnection;
  return SourceKind::kNone;
}

void RequireUnused(TranslationContext& ctx, const PortReference& port, const char* tag_line) {
  if (ChannelOf(port) != nullptr) FatalError(ctx, "Port already used in channel specification:", tag_line);
}

void RequireSourceDirection(TranslationContext& ctx, int32_t direction, const char* tag_line) {
  if (direction != kSourcePort) {
    FatalError(ctx, "Source port in channel does not have Direction = SOURCE:", tag_line);
  }
}

void RequireDestinationDirection(TranslationContext& ctx, int32_t direction, const char* tag_line) {
  if (direction != kDestinationPort) {
    FatalError(ctx, "Destination port in channel does not have Direction = DESTINATION:", tag_line);
  }
}

// While no source port was recorded (kind still kNone), a destination of any kind passes.
void RequireKind(TranslationContext& ctx, const ChannelState& state, SourceKind kind, const char* tag_line) {
  if (state.Kind != SourceKind::kNone && state.Kind != kind) {
    FatalError(ctx, "Source and Destination port types do not match:", tag_line);
  }
}

}  // namespace

void RequireEmptyElementTag(TranslationContext& ctx, const char* tag_line) {
  const size_t length = std::strlen(tag_line);
  // The length test keeps the comparison from reading before the start of a one-character line.
  if (length < 2 || std::strcmp(tag_line + length - 2, "/>") != 0) {
    FatalError(ctx, "Line should end with empty-element tag \"/>\".", tag_line);
  }
}

void ReadSourceEnd(TranslationContext& ctx, ChannelState& state, const char* tag_line) {
  RequireEmptyElementTag(ctx, tag_line);
  const PortReference port = ResolveEnd(ctx, tag_line);
  const SourceKind kind = KindOf(port);
  if (kind == SourceKind::kNone) {
    FatalError(ctx, "PortName in Channel does not map to an existing port or connection:", tag_line);
  }
  state.Kind = kind;
  if (const PortRecord* named = port.Port()) {
    RequireSourceDirection(ctx, named->Direction, tag_line);
  } else {
    // A connection has no Direction, so it records instead which end of the channel it is on.
    port.Connection->IsDestination = 0;
  }
  RequireUnused(ctx, port, tag_line);

  ChannelRecord& channel = *state.Channel;
  // The port and the channel point at each other; RequireUnused above relies on this for later
  // ends.
  ChannelOf(port) = &channel;
  channel.Source = port;
  // Starts as plain; ReadSourceTransfer may change it to procedure or shared memory.
  channel.TransferMode = kPlainTransfer;
  ReadSourceTransfer(ctx, channel, port, tag_line);
}

void ReadDestinationEnd(TranslationContext& ctx, ChannelState& state, const char* tag_line) {
  ChannelRecord& channel = *state.Channel;
  // Listed before any check, so the single-destination rules count it.
  channel.Destinations.emplace_back();
  // Because the slot was already added, a size above 1 means an earlier destination: the second
  // destination makes the size 2.
  const bool had_destination = channel.Destinations.size() > 1;
  const PortReference port = ResolveEnd(ctx, tag_line);
  const SourceKind kind = KindOf(port);
  if (kind == SourceKind::kNone) FatalError(ctx, "PortName in Channel does not map to an existing port:", tag_line);
  // Only a sampling channel may have several destinations.
  if (had_destination && kind == SourceKind::kQueuing) {
    FatalError(ctx, "Queuing port channel contains multiple destinations:", tag_line);
  }
  if (had_destination && kind == SourceKind::kConnection) {
    FatalError(ctx, "Connection channel contains multiple destinations:", tag_line);
  }
  RequireKind(ctx, state, kind, tag_line);
  if (const PortRecord* named = port.Port()) {
    // The source, when there is one, is of the same kind now.
    const PortRecord* source = channel.Source.Port();
    // When the source end was a peer outside the module, source is null and there is no size to
    // compare.
    if (state.Kind == kind && source != nullptr && source->MaxMessageSize != named->MaxMessageSize) {
      FatalError(ctx,
                 kind == SourceKind::kSampling ? "Channel contains sampling ports with differing MaxMessageSize values:"
                                               : "Channel contains queuing ports with differing MaxMessageSize values:",
                 tag_line);
    }
    RequireDestinationDirection(ctx, named->Direction, tag_line);
  } else {
    port.Connection->IsDestination = 1;
  }
  RequireUnused(ctx, port, tag_line);

  ChannelOf(port) = &channel;
  // Overwrites the empty slot added at the start with the resolved port.
  channel.Destinations.back() = port;
  ReadDestinationTransfer(ctx, channel, port, tag_line);
}

}  // namespace cfgxlate
