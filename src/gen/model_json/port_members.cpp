/*
 * Writes a partition's sampling ports, queuing ports, connections and memory regions as lists
 * through WriteObjectList, with a lambda capturing the writer to fill in each element. Both port
 * kinds share a leading group of members (kernel object, channel, direction, message size) and a
 * trailing group (transfers per window, mapping), and each kind adds its own members around them.
 * Memory regions report only the access keywords that were given, found through the AccessKeywords
 * table, and report their flag bits through FlagBoolean.
 */
#include "gen/model_json/port_members.h"

#include "gen/model_json/object_list.h"
#include "model/channels.h"
#include "partitions/memory_access.h"

namespace cfgxlate {

namespace {

// The channel that uses a port or connection, by its identifier.
void WriteChannel(ModelWriter& w, const ChannelRecord* channel) {
  // A port or connection with no channel gets null; otherwise it gets its channel's identifier.
  w.NumberOrNullIf("channel", channel != nullptr, channel != nullptr ? channel->ChannelIdentifier : 0);
}

// Only kDestinationPort reads as DESTINATION; any other value is written as SOURCE.
const char* DirectionName(int32_t direction) { return direction == kDestinationPort ? "DESTINATION" : "SOURCE"; }

// The kernel object that carries the port, its channel, and what both kinds
// begin with.
void WritePortStart(ModelWriter& w, const PortRecord& port) {
  w.NumberOrNull("kernel_object_number", port.KernelObjectNumber);
  WriteChannel(w, port.Channel);
  w.json.Member("Direction", DirectionName(port.Direction));
  w.json.Member("MaxMessageSize", port.MaxMessageSize);
}

void WritePortEnd(ModelWriter& w, const PortRecord& port) {
  w.json.Member("MaxTransfersPerWindow", port.MaxTransfersPerWindow);
  w.json.Member("PortMapping", port.PortMapping);
}

// The block bit wins over the requirement bit: flags with both bits set report "block", and flags
// with neither bit set report "region".
const char* RegionKind(const MemoryRegionRecord& region) {
  if ((region.Flags & kRegionIsMemoryBlock) != 0) return "block";
  return (region.Flags & kRegionIsRequirement) != 0 ? "requirement" : "region";
}

// The access keywords given, each with its value, in the order they are
// read.
void WriteAccess(ModelWriter& w, const MemoryRegionRecord& region) {
  w.json.Key("Access");
  w.json.BeginObject();
  for (const AccessKeyword& keyword : AccessKeywords()) {
    // Each AccessKeywords entry names a byte of the region by pointer-to-member and two bits in
    // that byte. The given bit decides whether the keyword is written at all, and the value bit
    // decides true or false.
    const uint8_t bits = region.*keyword.byte;
    if ((bits & keyword.given_bit) != 0) w.json.Member(keyword.word, (bits & keyword.value_bit) != 0);
  }
  w.json.EndObject();
}

void WriteRegionMembers(ModelWriter& w, const MemoryRegionRecord& region) {
  w.NumberOrNull("kernel_object_number", region.AssignedObjectNumber);
  w.json.Member("kind", RegionKind(region));
  const bool code = (region.Access3 & kTypeCode) != 0, data = (region.Access3 & kTypeData) != 0;
  // Code takes precedence when both type bits are set; with neither bit set, Type is not given.
  w.OptionalString("Type", code || data, code ? "Code" : "Data");
  w.json.Member("Size", region.Size);
  w.json.HexMember("PhysicalAddress", region.PhysicalAddress);
  w.json.HexMember("VirtualAddress", region.VirtualAddress);
  w.json.Member("AlignmentValue", region.AlignmentValue);
  w.OptionalString("SectionName", region.SectionName.Given(), region.SectionName.Text());
  w.OptionalString("MapToName", region.MapToName.Given(), region.MapToName.Text());
  w.OptionalString("AddressSpace", region.AddressSpace.Given(), region.AddressSpace.Text());
  w.OptionalString("SharedRegionName", region.SharedRegionName.Given(), region.SharedRegionName.Text());
  WriteAccess(w, region);
  // -1 marks a region with no ObjectNumber, and it is written as null.
  w.NumberOrNullIf("ObjectNumber", region.ObjectNumber != -1, region.ObjectNumber);
  w.FlagBoolean("UsedByCallback", region.Flags, kRegionUsedByCallbackValue, kRegionUsedByCallbackGiven);
  w.FlagBoolean("UsedByKernelTask", region.Flags, kRegionUsedByKernelTaskValue, kRegionUsedByKernelTaskGiven);
  // CoreId is written only when its given bit is set in Flags.
  w.NumberOrNullIf("CoreId", (region.Flags & kRegionCoreIdGiven) != 0, region.CoreId);
}

}  // namespace

void WriteSamplingPorts(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "sampling_ports", partition.SamplingPorts, [&w](const SamplingPortRecord& port) {
    WritePortStart(w, port);
    w.json.Member("RefreshRateNanoseconds", port.RefreshRateSeconds);
    WritePortEnd(w, port);
  });
}

void WriteQueuingPorts(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "queuing_ports", partition.QueuingPorts, [&w](const QueuingPortRecord& port) {
    WritePortStart(w, port);
    w.json.Member("MaxNbMessages", port.MaxNbMessages);
    WritePortEnd(w, port);
    // Discipline 1 is written as Priority; every other value is written as FIFO.
    w.json.Member("Discipline", port.Discipline == 1 ? "Priority" : "FIFO");
    w.NumberOrNull("SuspensionDevice", port.SuspensionDevice);
  });
}

void WriteConnections(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "connections", partition.Connections, [&w](const ConnectionRecord& connection) {
    WriteChannel(w, connection.Channel);
    // Which end of its channel it is; nothing without a channel.
    w.OptionalString("Direction", connection.Channel != nullptr, DirectionName(connection.IsDestination));
    // As with memory regions, -1 means no ObjectNumber.
    w.NumberOrNullIf("ObjectNumber", connection.ObjectNumber != -1, connection.ObjectNumber);
    w.FlagBoolean("UsedByCallback", connection.ObjectFlags, kUsedByCallbackValue, kUsedByCallbackGiven);
    w.FlagBoolean("UsedByKernelTask", connection.ObjectFlags, kUsedByKernelTaskValue, kUsedByKernelTaskGiven);
  });
}

void WriteMemoryRegions(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "memory_regions", partition.MemoryRegions,
                  [&w](const MemoryRegionRecord& region) { WriteRegionMembers(w, region); });
}

}  // namespace cfgxlate
