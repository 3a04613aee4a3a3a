/*
 * Writes the channels array of the model JSON. For each channel in the model it writes the
 * identifier, the optional name, the source position and the transfer mode, then the source end
 * and each destination end through WriteEnd. Each channel object is flushed to the file once it is
 * closed.
 */
#include "gen/model_json/channel_members.h"

#include "model/channels.h"

namespace cfgxlate {

namespace {

// Any mode other than the procedure and shared-memory ones is written as Kernel.
const char* TransferModeName(int32_t mode) {
  if (mode == kProcedureTransfer) return "Procedure";
  return mode == kSharedMemoryTransfer ? "SharedMemory" : "Kernel";
}

// One end: the partition and its port or connection, or a pseudo-partition
// (a peer outside the module, which the channel does not record).
void WriteEnd(ModelWriter& w, const PortReference& end) {
  w.json.BeginObject();
  if (end.IsNone()) {
    w.json.Member("pseudo_partition", true);
  } else {
    const PortRecord* port = end.Port();
    // An end without a port is a connection, so the connection's own partition and name are used
    // instead.
    const PartitionRecord* partition = port != nullptr ? port->Partition : end.Connection->Partition;
    w.json.Member("partition", partition->PartitionName);
    w.json.Member("port", port != nullptr ? port->Name : end.Connection->Name);
    // Sampling is checked before queuing; an end with neither is written as a connection.
    const char* kind = end.Sampling != nullptr  ? "sampling_port"
                       : end.Queuing != nullptr ? "queuing_port"
                                                : "connection";
    w.json.Member("kind", kind);
  }
  w.json.EndObject();
}

}  // namespace

void WriteChannels(ModelWriter& w) {
  w.json.Key("channels");
  w.json.BeginArray();
  for (const ChannelRecord& channel : w.ctx.model.channels.Channels) {
    w.json.BeginObject();
    w.json.Member("identifier", channel.ChannelIdentifier);
    w.OptionalString("name", channel.ChannelNameGiven, channel.ChannelName);
    w.Place(channel.Where);
    w.json.Member("transfer_mode", TransferModeName(channel.TransferMode));
    w.json.Key("source");
    WriteEnd(w, channel.Source);
    w.json.Key("destinations");
    w.json.BeginArray();
    for (const PortReference& end : channel.Destinations) WriteEnd(w, end);
    w.json.EndArray();
    w.json.EndObject();
    w.json.Flush();
  }
  w.json.EndArray();
}

}  // namespace cfgxlate
