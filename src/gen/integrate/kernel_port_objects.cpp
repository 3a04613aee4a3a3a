/*
 * Writes the kernel-block objects of port channels that use plain or shared-memory transfer:
 * Connection pairs for plain channels and MemoryRegions for shared memory. WritePortKernelObjects
 * visits each partition's sampling ports, then its queuing ports. Only a channel's source writes
 * objects, and it also stores the assigned numbers into the destination port records, so each
 * channel is written once. A missing other end is reported as a fatal error, whichever end is
 * visited. All numbers come from the shared KernelNumbering.
 */
#include "gen/integrate/kernel_port_objects.h"

#include "core/diagnostics.h"
#include "gen/integrate/integrate_text.h"
#include "model/channels.h"
#include "util/format.h"
#include "util/numbers.h"

namespace cfgxlate {

namespace {

bool InKernel(const PartitionRecord* partition) { return partition != nullptr && partition->KernelPartition != 0; }

// Only with multiple-core support; says whether a kernel task uses the end.
void UsedByKernelTaskRule(const ModuleSettings& settings, TextBuffer& out, bool rule) {
  // Without multi-core support no line is written.
  if (settings.MultiCore == 0) return;
  out += rule ? "\t\tUsedByKernelTask\ttrue\n" : "\t\tUsedByKernelTask\tfalse\n";
}

// Both ends of plain and shared-memory channels must lie in this module.
bool MissingPeer(const ChannelRecord& channel, bool source) {
  // A source needs at least one destination, and a destination needs a source.
  return source ? channel.Destinations.empty() : channel.Source.IsNone();
}

// The two halves name each other: number points to number+1 and number+1 back to number. Each half
// carries the kernel rule of its own end, and OneWay is written on the source half only.
void WriteConnectionPair(const ModuleSettings& settings, TextBuffer& out, int32_t number, bool source_in_kernel,
                         bool destination_in_kernel) {
  BeginObject(out, number);
  out += "\t\tConnection\tKernelSpace\n";
  UsedByKernelTaskRule(settings, out, source_in_kernel);
  APPEND_FORMAT(out, "\t\tOtherObjectNumber\t%d\n", AddWrapping(number, 1));
  if (settings.OneWayConnections != 0) out += "\t\tOneWay\t\tTrue\n";
  EndObject(out);
  BeginObject(out, AddWrapping(number, 1));
  out += "\t\tConnection\tKernelSpace\n";
  UsedByKernelTaskRule(settings, out, destination_in_kernel);
  APPEND_FORMAT(out, "\t\tOtherObjectNumber\t%d\n", number);
  EndObject(out);
}

void WriteSharedRegionTail(TextBuffer& out, uint32_t length) {
  APPEND_FORMAT(out, "\t\tLength\t\t%d\n", static_cast<int32_t>(length));
  out += "\t\tClear\t\ttrue\n";
  out += "\t\tPaged\t\tfalse\n";
}

// Rounds up to a multiple of 64: 100 becomes 128, and 64 and 0 stay as they are.
uint32_t RoundUp64(uint32_t value) { return (value + 63) / 64 * 64; }

void WriteSamplingSource(TranslationContext& ctx, TextBuffer& out, KernelNumbering& numbering,
                         SamplingPortRecord& port) {
  const ModuleSettings& settings = ctx.settings;
  ChannelRecord& channel = *port.Channel;
  const int64_t destinations = static_cast<int64_t>(channel.Destinations.size());
  // For example, two destinations allocated at 50 give the pairs 50/51 and 52/53. The source port
  // records 50, and the destination ports record 51 and 53.
  if (channel.TransferMode == kPlainTransfer) {
    // One run of pairs: the address spaces count through them by twos.
    int32_t number = numbering.Allocate(2 * destinations);
    port.KernelObjectNumber = number;
    for (PortReference& destination : channel.Destinations) {
      WriteConnectionPair(settings, out, number, InKernel(port.Partition),
                          destination.Sampling != nullptr && InKernel(destination.Sampling->Partition));
      if (destination.Sampling != nullptr) destination.Sampling->KernelObjectNumber = AddWrapping(number, 1);
      number = AddWrapping(number, 2);
    }
    return;
  }
  // Shared memory uses one region per destination, numbered in a row, with region indexes counting
  // from 1. The slot is the message size plus 32, rounded up to 64. For example, a MaxMessageSize
  // of 100 gives a 192-byte slot and 4*192+64 = 832 bytes before page rounding.
  int32_t number = numbering.Allocate(destinations);
  port.KernelObjectNumber = number;
  port.RegionIndex = 1;
  const uint32_t slot = RoundUp64(static_cast<uint32_t>(port.MaxMessageSize) + 32);
  int32_t index = 1;
  for (PortReference& destination : channel.Destinations) {
    SamplingPortRecord* peer = destination.Sampling;
    BeginObject(out, number);
    APPEND_FORMAT(out, "\t\tMemoryRegion\tMR_%s_%d\n", port.Name.c_str(), index);
    // The region is marked for a kernel task if either end lies in the kernel partition.
    UsedByKernelTaskRule(settings, out, InKernel(port.Partition) || (peer != nullptr && InKernel(peer->Partition)));
    WriteSharedRegionTail(out, PageRound(settings, 4 * slot + 64));
    EndObject(out);
    if (peer != nullptr) {
      peer->KernelObjectNumber = number;
      peer->RegionIndex = index;
    }
    number = AddWrapping(number, 1);
    ++index;
  }
}

void WriteQueuingSource(TranslationContext& ctx, TextBuffer& out, KernelNumbering& numbering, QueuingPortRecord& port) {
  const ModuleSettings& settings = ctx.settings;
  ChannelRecord& channel = *port.Channel;
  // A queuing channel takes only its first destination into account.
  QueuingPortRecord* peer = channel.Destinations.front().Queuing;
  const bool peer_in_kernel = peer != nullptr && InKernel(peer->Partition);
  // Both transfer modes use two numbers: a connection pair, or a data region plus a one-page
  // region.
  const int32_t number = numbering.Allocate(2);
  port.KernelObjectNumber = number;
  if (channel.TransferMode == kPlainTransfer) {
    WriteConnectionPair(settings, out, number, InKernel(port.Partition), peer_in_kernel);
    if (peer != nullptr) peer->KernelObjectNumber = AddWrapping(number, 1);
    return;
  }
  const bool rule = InKernel(port.Partition) || peer_in_kernel;
  // The data region holds both ends' message counts. For example, size 56 gives a 64-byte slot,
  // and 10 plus 5 messages give 15*64+64 = 1024 bytes before page rounding. An absent peer counts
  // as zero messages.
  const uint32_t slot = RoundUp64(static_cast<uint32_t>(port.MaxMessageSize) + 8);
  const uint32_t messages =
      static_cast<uint32_t>(peer != nullptr ? peer->MaxNbMessages : 0) + static_cast<uint32_t>(port.MaxNbMessages);
  BeginObject(out, number);
  APPEND_FORMAT(out, "\t\tMemoryRegion\tMR_%s\n", port.Name.c_str());
  UsedByKernelTaskRule(settings, out, rule);
  WriteSharedRegionTail(out, PageRound(settings, slot * messages + 64));
  EndObject(out);
  BeginObject(out, AddWrapping(number, 1));
  APPEND_FORMAT(out, "\t\tMemoryRegion\tMR_%s\n", peer != nullptr ? peer->Name.c_str() : "");
  UsedByKernelTaskRule(settings, out, rule);
  WriteSharedRegionTail(out, static_cast<uint32_t>(settings.PageSize));
  EndObject(out);
}

// Whether the port is the source of a plain or shared-memory channel, whose
// kernel objects are written when the source is visited. Both ends of such a
// channel must lie in the module; the other end is checked from either side.
bool IsKernelChannelSource(TranslationContext& ctx, const PortRecord& port, const char* plain_message,
                           const char* shared_message) {
  const ChannelRecord* channel = port.Channel;
  // Returns true only for a source port; the destination end's objects are written from the
  // source.
  if (channel == nullptr || channel->TransferMode == kProcedureTransfer) return false;
  const bool source = port.Direction == kSourcePort;
  if (MissingPeer(*channel, source)) {
    FatalError(ctx, channel->TransferMode == kPlainTransfer ? plain_message : shared_message);
  }
  return source;
}

}  // namespace

void WritePortKernelObjects(TranslationContext& ctx, TextBuffer& out, KernelNumbering& numbering,
                            PartitionRecord& partition) {
  // Sampling ports are handled before queuing ports, so their numbers are allocated first.
  for (SamplingPortRecord& port : partition.SamplingPorts) {
    if (IsKernelChannelSource(ctx, port,
                              "With KERNAVOX connection sampling ports, both ends of the port must be defined as "
                              "non-PseudoPartitions",
                              "With shared memory sampling ports, both ends of the port must be defined as "
                              "non-PseudoPartitions")) {
      WriteSamplingSource(ctx, out, numbering, port);
    }
  }
  for (QueuingPortRecord& port : partition.QueuingPorts) {
    if (IsKernelChannelSource(ctx, port,
                              "With KERNAVOX connection queuing ports, both ends of the port must be defined as "
                              "non-PseudoPartitions",
                              "With shared memory queuing ports, both ends of the port must be defined as "
                              "non-PseudoPartitions")) {
      WriteQueuingSource(ctx, out, numbering, port);
    }
  }
}

}  // namespace cfgxlate
