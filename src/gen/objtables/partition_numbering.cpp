/*
 * Numbers every object of one partition through WalkObjectNumbers, with TableSteps supplying the
 * callbacks for each kind. Each callback stores the number into the model record and appends a
 * lower-cased table entry to numbering.entries, in insertion order. It fills that entry's flag,
 * value and user fields from the record and writes a verbose line when one is wanted. Ports on a
 * procedure channel take their number from the run-wide ProcedureCounter, which keeps counting
 * down from one partition to the next. A missing channel is a warning for ports and fatal for
 * connections.
 */
#include "gen/objtables/partition_numbering.h"

#include "allocation/number_walk.h"
#include "core/diagnostics.h"
#include "gen/objtables/verbose_dump.h"
#include "gen/output_file.h"

namespace cfgxlate {

namespace {

int32_t ProcedureNumber(ObjectTablesRun& run, int32_t port_mapping) {
  // The counter supplies the low 16 bits and the port mapping the high 16: counter 0xFFFF with
  // mapping 3 gives 0x0003FFFF, and the next call starts from 0xFFFE.
  const uint32_t number =
      (static_cast<uint32_t>(run.ProcedureCounter) & 0xFFFF) | (static_cast<uint32_t>(port_mapping) << 16);
  run.ProcedureCounter -= 1;
  return static_cast<int32_t>(number);
}

// The entry kinds of one kind of port; a port without a channel is listed
// as a plain one.
struct PortEntryKinds {
  int32_t plain;
  int32_t procedure;
  int32_t shared_memory;
};

const char* Heading(ObjectList list) {
  switch (list) {
    case ObjectList::kProcesses:
      return "\t\tProcesses:\n";
    case ObjectList::kTasks:
      return "\t\tTasks:\n";
    case ObjectList::kSamplingPorts:
      return "\t\tSampling Ports:\n";
    case ObjectList::kQueuingPorts:
      return "\t\tQueuing Ports:\n";
    case ObjectList::kConnections:
      return "\t\tConnections:\n";
    case ObjectList::kIODevices:
      return "\t\tIODevices:\n";
    case ObjectList::kSemaphores:
      return "\t\tSemaphores:\n";
    case ObjectList::kLinks:
      return "\t\tLinks:\n";
    case ObjectList::kClocks:
      return "\t\tClocks:\n";
    case ObjectList::kMemoryRegions:
      return "\t\tMemory Regions:\n";
    case ObjectList::kHMLinks:
      return "\t\tPartition HM Links:\n";
  }
  return "";
}

// The object tables' steps of the numbering walk: each number is stored
// into its record, and its table entry and verbose line made.
struct TableSteps {
  TranslationContext& ctx;
  ObjectTablesRun& run;
  const PartitionRecord& partition;
  PartitionNumbering& numbering;

  void List(ObjectList list, size_t size) {
    // A heading is printed only for a non-empty list.
    if (size != 0 && VerboseWanted(ctx)) Verbose(ctx, Heading(list));
  }

  ObjectEntry& Entry(const std::string& name, int32_t kind, int32_t number) {
    // The returned reference points into the vector, so callers must finish filling it before the
    // next Entry call, which can reallocate.
    ObjectEntry& entry = numbering.entries.emplace_back(MakeObjectEntry(ctx, name, kind));
    entry.ObjectIndex = number;
    return entry;
  }

  void Numbered(ProcessRecord& process, int64_t number) {
    process.ObjectIndex = static_cast<int32_t>(number);
    Entry(process.Name, kKindProcess, process.ObjectIndex).UserWord = process.ProcessUserIdentification;
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseProcess(process));
  }

  void Numbered(TaskRecord& task, int64_t number) {
    task.ObjectIndex = static_cast<int32_t>(number);
    ObjectEntry& entry = Entry(task.Name, kKindTask, task.ObjectIndex);
    // The priority's low byte is stored signed: priority 255 becomes -1.
    entry.ValueByte = SignedLowByte(static_cast<uint32_t>(task.Priority));
    entry.UserWord = task.TaskUserIdentification;
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseTask(partition, task));
  }

  // A port without a channel is warned about and takes number 0, one on a
  // procedure channel the next procedure number; the others the number
  // the walk gave them.
  ObjectEntry& PortEntry(PortRecord& port, PortChannel on, int64_t number, const char* no_channel_message,
                         const PortEntryKinds& kinds) {
    // The warning names the port, and the port is still numbered and listed as a plain entry.
    if (on == PortChannel::kNone) Warning(ctx, no_channel_message, port.Name.c_str());
    port.ObjectIndex =
        on == PortChannel::kProcedure ? ProcedureNumber(run, port.PortMapping) : static_cast<int32_t>(number);
    const int32_t kind = on == PortChannel::kProcedure      ? kinds.procedure
                         : on == PortChannel::kSharedMemory ? kinds.shared_memory
                                                            : kinds.plain;
    ObjectEntry& entry = Entry(port.Name, kind, port.ObjectIndex);
    entry.Direction = port.Direction;
    return entry;
  }

  void Numbered(SamplingPortRecord& port, PortChannel on, int64_t number, int destinations) {
    ObjectEntry& entry = PortEntry(port, on, number, "Sampling Port does not have a corresponding channel:",
                                   {kKindSamplingPlain, kKindSamplingProcedure, kKindSamplingSharedMemory});
    const bool procedure = on == PortChannel::kProcedure;
    // Only the low byte of the destination count is kept.
    entry.ValueByte = SignedLowByte(static_cast<uint32_t>(destinations));
    const uint32_t size = static_cast<uint32_t>(port.MaxMessageSize);
    // Non-procedure ports pack transfers per window into the top 8 bits and the message size into
    // the low 24: 2 transfers with size 64 give 0x02000040. Procedure ports keep the full size.
    entry.UserWord =
        procedure ? port.MaxMessageSize
                  : static_cast<int32_t>((static_cast<uint32_t>(port.MaxTransfersPerWindow) << 24) | (size & 0xFFFFFF));
    entry.Value64 = port.RefreshRateSeconds;
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseSamplingPort(port, destinations, procedure));
  }

  // The MaxNbMessages of a shared-memory queue's two ends.
  static int64_t SharedQueueMessages(const QueuingPortRecord& port) {
    // Called only for shared-memory channels, where Channel is dereferenced without a null check.
    const ChannelRecord& channel = *port.Channel;
    int64_t total = channel.Source.Queuing != nullptr ? channel.Source.Queuing->MaxNbMessages : 0;
    // Only the first destination counts; a missing queuing record on either end adds 0.
    if (!channel.Destinations.empty() && channel.Destinations.front().Queuing != nullptr) {
      total += channel.Destinations.front().Queuing->MaxNbMessages;
    }
    return total;
  }

  void Numbered(QueuingPortRecord& port, PortChannel on, int64_t number, int /*destinations*/) {
    ObjectEntry& entry = PortEntry(port, on, number, "Queuing Port does not have a corresponding channel:",
                                   {kKindQueuingPlain, kKindQueuingProcedure, kKindQueuingSharedMemory});
    const uint32_t messages = static_cast<uint32_t>(port.MaxNbMessages);
    entry.ValueByte = SignedLowByte(messages);
    // The message count is split: its low byte goes to ValueByte and its next byte to the top of
    // UserWord. For example, 300 messages (0x12C) with size 1024 give ValueByte 44 and UserWord
    // 0x01000400.
    entry.UserWord = static_cast<int32_t>((((messages >> 8) & 0xFF) << 24) |
                                          (static_cast<uint32_t>(port.MaxMessageSize) & 0xFFFFFF));
    entry.Discipline = port.Discipline;
    // Procedure ports leave Value64 at 0.
    if (on == PortChannel::kPlain || on == PortChannel::kNone) entry.Value64 = port.MaxTransfersPerWindow;
    if (on == PortChannel::kSharedMemory) {
      entry.Value64 =
          static_cast<int64_t>(static_cast<uint64_t>(SharedQueueMessages(port)) << 32) + port.MaxTransfersPerWindow;
    }
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseQueuingPort(port, on == PortChannel::kProcedure));
  }

  void Numbered(ConnectionRecord& connection, int64_t number) {
    if (connection.Channel == nullptr) {
      FatalError(ctx, "Connection does not have a corresponding channel:", connection.Name.c_str());
    }
    // Only a plain-transfer channel passes; any other transfer mode is fatal.
    if (connection.Channel->TransferMode != kPlainTransfer) {
      FatalError(ctx, "Connection does not have a correct channel type:", connection.Name.c_str());
    }
    connection.ObjectIndex = static_cast<int32_t>(number);
    // Direction 1 marks the destination end, which sets 0x80 in the entry's flag byte.
    Entry(connection.Name, kKindConnection, connection.ObjectIndex).Direction = connection.IsDestination != 0 ? 1 : 0;
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseConnection(connection));
  }

  // IO devices, semaphores, links and clocks: a number and a plain entry.
  template <typename Record>
  void Simple(Record& record, int64_t number, int32_t kind) {
    record.ObjectIndex = static_cast<int32_t>(number);
    Entry(record.Name, kind, record.ObjectIndex);
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseObject(record.Name, record.ObjectIndex));
  }
  void Numbered(IODeviceRecord& device, int64_t number) { Simple(device, number, kKindIODevice); }
  void Numbered(SemaphoreRecord& semaphore, int64_t number) { Simple(semaphore, number, kKindSemaphore); }
  void Numbered(LinkRecord& link, int64_t number) { Simple(link, number, kKindLink); }
  void Numbered(ClockRecord& clock, int64_t number) { Simple(clock, number, kKindClock); }

  void Numbered(MemoryRegionRecord& region, int64_t number) {
    region.ObjectIndex = static_cast<int32_t>(number);
    const bool block = (region.Flags & kRegionIsMemoryBlock) != 0;
    // A region is read-only only when write access was given and set false; with no write
    // attribute, ValueByte is 1.
    const bool read_only = (region.Access1 & kWriteGiven) != 0 && (region.Access1 & kWriteValue) == 0;
    Entry(region.Name, block ? kKindMemoryBlock : kKindMemoryRegion, region.ObjectIndex).ValueByte = read_only ? 0 : 1;
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseObject(region.Name, region.ObjectIndex));
  }

  void Numbered(PartitionHMLinkRecord& link, int64_t number) {
    link.ObjectIndex = static_cast<int32_t>(number);
    // A non-ARINC partition's run-time layer does not look them up by name.
    if (partition.NoObjects == 0) Entry(link.Name, kKindPartitionHMLink, link.ObjectIndex);
    if (VerboseWanted(ctx)) Verbose(ctx, VerboseObject(link.Name, link.ObjectIndex));
  }
};

}  // namespace

uint32_t NumberPartitionObjects(TranslationContext& ctx, ObjectTablesRun& run, PartitionRecord& partition,
                                PartitionNumbering& numbering) {
  TableSteps steps{ctx, run, partition, numbering};
  // The walk calls List and the matching Numbered overload on steps, and returns the pool units of
  // the objects.
  return WalkObjectNumbers(ctx.settings, partition, numbering, steps);
}

}  // namespace cfgxlate
