/*
 * Writes every object list of one partition in a fixed order. Each list goes through
 * WriteObjectList, which writes the shared name, place and object number, and a lambda here adds
 * the members particular to that kind. Attributes the configuration may leave out are written
 * through the ModelWriter helpers, so an absent one becomes null rather than a default.
 */
#include "gen/model_json/object_members.h"

#include "gen/model_json/object_list.h"
#include "gen/model_json/port_members.h"

namespace cfgxlate {

namespace {

// UsedByCallback, UsedByKernelTask and CoreId of an object's flag byte.
void WriteObjectFlags(ModelWriter& w, uint8_t flags, int32_t core) {
  // Each flag is written only when its given bit is set; flags with only UsedByCallback's value
  // bit set still write null.
  w.FlagBoolean("UsedByCallback", flags, kUsedByCallbackValue, kUsedByCallbackGiven);
  w.FlagBoolean("UsedByKernelTask", flags, kUsedByKernelTaskValue, kUsedByKernelTaskGiven);
  // CoreId is null unless its given bit is set in the same flag byte, whatever core holds.
  w.NumberOrNullIf("CoreId", (flags & kCoreIdGiven) != 0, core);
}

// An object number given by the ObjectNumber attribute; null when not.
void WriteGivenObjectNumber(ModelWriter& w, int32_t number) { w.NumberOrNullIf("ObjectNumber", number != -1, number); }

// A priority given as a number or as a "$" symbol; null when neither.
void WritePriority(ModelWriter& w, std::string_view name, int32_t number, const OptionalText& symbol) {
  // A symbol wins over a number; with neither, a number of 0 is written as null by NumberOrNull.
  if (symbol.Given()) {
    w.json.Member(name, symbol.Text());
  } else {
    w.NumberOrNull(name, number);
  }
}

// "SCHEDULER", a number, or null when not given.
void WriteLockPriority(ModelWriter& w, int32_t priority, int32_t specified) {
  w.json.Key("LockPriority");
  // LockPrioritySpecified of 0 means null; otherwise -1 is written as SCHEDULER and any other
  // value as the number.
  if (specified == 0) {
    w.json.Null();
  } else if (priority == -1) {
    w.json.String("SCHEDULER");
  } else {
    w.json.Integer(priority);
  }
}

void WriteStack(ModelWriter& w, int32_t size, int32_t clear, int32_t fast_packet_cache, uint64_t address) {
  w.json.Member("StackSize", size);
  // ClearStack and FastPacketCache are ints; any nonzero value is true.
  w.json.Member("ClearStack", clear != 0);
  w.json.Member("FastPacketCache", fast_packet_cache != 0);
  // The stack address is always a "0x" string, whatever its size.
  w.json.HexMember("StackPhysicalAddress", address);
}

void WriteProcesses(ModelWriter& w, const PartitionRecord& partition) {
  // Processes have no given ObjectNumber or flag members, unlike tasks.
  WriteObjectList(w, "processes", partition.Processes, [&w](const ProcessRecord& process) {
    // The stack region's kernel object number is null when it is 0.
    w.NumberOrNull("kernel_object_number", process.StackRegionObject);
    WriteStack(w, process.StackSize, process.ClearStack, process.FastPacketCache, process.StackPhysicalAddress);
    w.json.Member("ProcessUserIdentification", process.ProcessUserIdentification);
    WriteLockPriority(w, process.LockPriority, process.LockPrioritySpecified);
  });
}

void WriteTasks(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "tasks", partition.Tasks, [&w](const TaskRecord& task) {
    w.NumberOrNull("kernel_object_number", task.StackRegionObject);
    // Every task but one named Initial starts at main unless told otherwise.
    w.OptionalString("EntryPoint", task.EntryPoint.Given() || task.Name != "Initial",
                     task.EntryPoint.Given() ? task.EntryPoint.Text() : std::string_view("main"));
    WriteStack(w, task.StackSize, task.ClearStack, task.FastPacketCache, task.StackPhysicalAddress);
    // Priority and MaximumPriority each take the symbol if one was given, else the number, with 0
    // written as null.
    WritePriority(w, "Priority", task.Priority, task.PrioritySymbol);
    WritePriority(w, "MaximumPriority", task.MaximumPriority, task.MaximumPrioritySymbol);
    w.json.Member("StartIt", task.StartIt != 0);
    w.json.Member("TaskUserIdentification", task.TaskUserIdentification);
    WriteLockPriority(w, task.LockPriority, task.LockPrioritySpecified);
    // An ObjectNumber of -1 means not given and is written as null.
    WriteGivenObjectNumber(w, task.ObjectNumber);
    WriteObjectFlags(w, task.ObjectFlags, task.CoreId);
  });
}

void WriteSemaphores(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "semaphores", partition.Semaphores, [&w](const SemaphoreRecord& semaphore) {
    // Any kind other than counting is written as HighestLocker.
    const bool counting = semaphore.Kind == kCountingSemaphore;
    w.json.Member("Kind", counting ? "Counting" : "HighestLocker");
    // The one value is the counting semaphore's initial value or the
    // highest-locker semaphore's priority.
    w.NumberOrNullIf("InitialValue", counting, semaphore.Value);
    // Exactly one of InitialValue and Priority is a number; the other is null.
    w.NumberOrNullIf("Priority", !counting, semaphore.Value);
    w.json.Member("UsedByFrameRelease", semaphore.UsedByFrameRelease != 0);
    WriteGivenObjectNumber(w, semaphore.ObjectNumber);
    WriteObjectFlags(w, semaphore.ObjectFlags, semaphore.CoreId);
  });
}

void WriteIODevices(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "io_devices", partition.IODevices, [&w](const IODeviceRecord& device) {
    // The device is registered under its own name unless given another.
    w.json.Member("RegisteredName", device.RegisteredNameGiven ? device.RegisteredName : device.Name);
    WriteGivenObjectNumber(w, device.ObjectNumber);
    WriteObjectFlags(w, device.ObjectFlags, device.CoreId);
  });
}

void WriteClocks(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "clocks", partition.Clocks, [&w](const ClockRecord& clock) {
    w.OptionalString("PhysicalClock", clock.PhysicalClockGiven, clock.PhysicalClock);
    w.json.Member("SetTime", clock.SetTime != 0);
    w.json.Member("ReadTime", clock.ReadTime != 0);
    w.json.Member("Alarm", clock.Alarm != 0);
    WriteGivenObjectNumber(w, clock.ObjectNumber);
    WriteObjectFlags(w, clock.ObjectFlags, clock.CoreId);
  });
}

void WriteLinks(ModelWriter& w, const PartitionRecord& partition) {
  WriteObjectList(w, "links", partition.Links, [&w](const LinkRecord& link) {
    // The linked partition and object are written by name, as stored in the link record.
    w.json.Member("PartitionName", link.PartitionName);
    w.json.Member("LinkedObjectName", link.LinkedObjectName);
    WriteGivenObjectNumber(w, link.ObjectNumber);
    WriteObjectFlags(w, link.ObjectFlags, link.CoreId);
  });
}

void WriteHMLinks(ModelWriter& w, const PartitionRecord& partition) {
  // HM links carry only the linked partition's name beyond the common members.
  WriteObjectList(w, "hm_links", partition.HMLinks,
                  [&w](const PartitionHMLinkRecord& link) { w.json.Member("PartitionName", link.PartitionName); });
}

}  // namespace

void WritePartitionObjects(ModelWriter& w, const PartitionRecord& partition) {
  WriteProcesses(w, partition);
  WriteTasks(w, partition);
  WriteSemaphores(w, partition);
  WriteIODevices(w, partition);
  WriteClocks(w, partition);
  WriteLinks(w, partition);
  // The port, connection and memory region writers sit between links and HM links here, which
  // fixes the key order of each partition object.
  WriteSamplingPorts(w, partition);
  WriteQueuingPorts(w, partition);
  WriteConnections(w, partition);
  WriteMemoryRegions(w, partition);
  WriteHMLinks(w, partition);
}

}  // namespace cfgxlate
