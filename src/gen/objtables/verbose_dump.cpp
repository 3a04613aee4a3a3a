/*
 * Builds the text of the verbose dump for one object table: a banner saying where the table goes,
 * each header field with its value and size, the 32 recovery actions, and then one line per
 * object. The header values come from the helpers in table_header.h that also build the table, so
 * the dump and the table agree. Each object function returns one tab-indented line, and for ports
 * the procedure flag leaves out ObjectIndex. Nothing here writes output; callers pass the returned
 * text on.
 */
#include "gen/objtables/verbose_dump.h"

#include "gen/objtables/table_header.h"
#include "util/format.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// A kernel partition goes to the global kernel object table and shows its start object. Any other
// partition is named with either its own object_table_<name>.s file or its .mr_rweu_<name>
// section, chosen by PerApplicationTables.
std::string Banner(const ModuleSettings& settings, const PartitionRecord& partition) {
  std::string text;
  if (partition.KernelPartition != 0) {
    text += "*****************\n";
    APPEND_FORMAT(text, "Kernel Partition: %s => ARINC653KernelObjectTable Global Variable\n",
                  partition.PartitionName.c_str());
    text += "*****************\n";
    // The setting is shown one lower: a KernelStartObject of 5 prints as 4.
    APPEND_FORMAT(text, "\tARINC653KernelStartObject = %d\n", settings.KernelStartObject - 1);
    return text;
  }
  text += "**********\n";
  APPEND_FORMAT(text, "Partition: %s => ", partition.PartitionName.c_str());
  if (settings.PerApplicationTables != 0) {
    APPEND_FORMAT(text, "ARINC653VirtualObjectTable in object_table_%s.s File\n", partition.PartitionName.c_str());
  } else {
    APPEND_FORMAT(text, ".mr_rweu_%s Section\n", partition.PartitionName.c_str());
  }
  text += "**********\n";
  return text;
}

// Without an HM table the 32 actions print as zeros. Otherwise each action keeps only its low
// three bits, so an action of 13 prints as 5.
std::string RecoveryActions(const PartitionRecord& partition) {
  if (partition.HMTable == nullptr) {
    return "#\tPartition Recovery Actions (Size = 32):\n"
           "\t\t\t0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n"
           "\t\t\t0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
  }
  std::string text = "#\tPartition Recovery Actions (Size = 32)\n";
  // There are two rows of 16 values. A comma follows every value except the last of the second
  // row, giving 31 commas for 32 values, so the first row ends with a comma.
  for (int half = 0; half < 2; ++half) {
    text += "\t\t\t";
    for (int i = 0; i < 16; ++i) {
      APPEND_FORMAT(text, "%d", partition.HMTable->Actions[half * 16 + i] & 7);
      if (i < 15 || half == 0) text += ",";
    }
    text += "\n";
  }
  return text;
}

}  // namespace

// task_objects comes from the caller and is shown both as the value of bytes 4-7 and as the error
// process task object.
std::string VerboseTableStart(TranslationContext& ctx, const PartitionRecord& partition, uint32_t task_objects) {
  const ModuleSettings& settings = ctx.settings;
  std::string text = Banner(settings, partition);
  text += "\tHeader Information (32 bytes):\n";
  APPEND_FORMAT(text, "\t\tValue = 0x%x, Size = 1\n", 0x41);
  text += "\t\t\tOPERATING_MODE = COLD_START(1)\n";
  text += "\t\t\tSTART_CONDITION = NORMAL_START(0)\n";

  // ReleasePointByte is used so that a shared-schedule partition shows its sharer's release point.
  // Any nonzero byte prints as true.
  const int release = ReleasePointByte(ctx, partition);
  APPEND_FORMAT(text, "\t\tValue = %d, Size = 1\n", release);
  APPEND_FORMAT(text, "\t\t\tPartition has release point = %s\n", release != 0 ? "true" : "false");

  text += "\t\tValue = 0, Size = 1\n";
  APPEND_FORMAT(text, "\t\t\tLocking Discipline = %s\n", LockingDisciplineName(partition.ARINC653LockingDiscipline));

  // The affinity counts as any when either the module-wide setting or the partition's own default
  // is set.
  const bool affinity_any = settings.DefaultProcessAffinityAny != 0 || partition.DefaultProcessCoreAffinityAny != 0;
  // Bit 0x40 is cleared from the flag byte before it is printed. The other fields in the byte are
  // broken out on the lines that follow.
  APPEND_FORMAT(text, "\t\tValue = %d, Size = 1\n", PartitionFlagByte(settings, partition) & ~0x40);
  APPEND_FORMAT(text, "\t\t\tPartition HM exists = %s\n", partition.HMTable != nullptr ? "true" : "false");
  APPEND_FORMAT(text, "\t\t\tARINC653SetAffinityPermission = %s\n",
                AffinityPermissionName(partition.ARINC653SetAffinityPermission));
  APPEND_FORMAT(text, "\t\t\tDefault Process Core Affinity Any = %s\n", affinity_any ? "true" : "false");
  APPEND_FORMAT(text, "\t\t\tMax Name Length = %d\n", settings.NameLength32 != 0 ? 32 : 30);

  APPEND_FORMAT(text, "\t\tValue = %d, Size = 4\n", static_cast<int>(task_objects));
  APPEND_FORMAT(text, "\t\t\tError process task object = %d\n", static_cast<int>(task_objects));
  APPEND_FORMAT(text, "\t\tValue = 0x%x, Size = 4\n", partition.ProcessLevelErrors);
  APPEND_FORMAT(text, "\t\t\tPROCESS Level Error Value Table = 0x%x\n", partition.ProcessLevelErrors);
  APPEND_FORMAT(text, "\t\tValue = %d, Size = 4\n", partition.PartitionIdentifier);
  APPEND_FORMAT(text, "\t\t\tPartition Identifier = %d\n", partition.PartitionIdentifier);
  // Period and Duration go through long long so that they match %lld, and they are listed as
  // 8-byte fields.
  APPEND_FORMAT(text, "\t\tValue = %lld, Size = 8\n", static_cast<long long>(partition.Period));
  APPEND_FORMAT(text, "\t\t\tPartition Period = %lld\n", static_cast<long long>(partition.Period));
  APPEND_FORMAT(text, "\t\tValue = %lld, Size = 8\n", static_cast<long long>(partition.Duration));
  APPEND_FORMAT(text, "\t\t\tPartition Duration = %lld\n", static_cast<long long>(partition.Duration));
  text += RecoveryActions(partition);
  // The documented heading keeps 48 bytes even for 52-byte entries.
  text += "\tPartition's Object Table (48 bytes per object):\n";
  return text;
}

// Any direction other than kDestinationPort reads as Source.
const char* DirectionName(int32_t direction) { return direction == kDestinationPort ? "Destination" : "Source"; }

std::string VerboseProcess(const ProcessRecord& process) {
  return Format("\t\t\t%s, ObjectIndex=%d, ProcessUserIdentification=0x%x\n", process.Name.c_str(), process.ObjectIndex,
                static_cast<unsigned>(process.ProcessUserIdentification));
}

std::string VerboseTask(const PartitionRecord& partition, const TaskRecord& task) {
  // When NoObjects is set and a priority symbol is given, the symbol is printed in place of the
  // numeric priority.
  if (partition.NoObjects != 0 && !task.PrioritySymbol.empty()) {
    return Format("\t\t\t%s, ObjectIndex=%d, Priority=%s, StackSize=0x%x, TaskUserIdentification=0x%x\n",
                  task.Name.c_str(), task.ObjectIndex, task.PrioritySymbol.c_str(),
                  static_cast<unsigned>(task.StackSize), static_cast<unsigned>(task.TaskUserIdentification));
  }
  return Format("\t\t\t%s, ObjectIndex=%d, Priority=%d, StackSize=0x%x, TaskUserIdentification=0x%x\n",
                task.Name.c_str(), task.ObjectIndex, task.Priority, static_cast<unsigned>(task.StackSize),
                static_cast<unsigned>(task.TaskUserIdentification));
}

// The destination count comes from the caller. In the procedure form ObjectIndex is left out.
std::string VerboseSamplingPort(const SamplingPortRecord& port, int destinations, bool procedure) {
  const long long refresh = static_cast<long long>(port.RefreshRateSeconds);
  if (procedure) {
    return Format(
        "\t\t\t%s, NumberDestinations=%d, MaxMessageSize=%d, Direction=%s, PortMapping=%d, RefreshPeriod=%lld\n",
        port.Name.c_str(), destinations, port.MaxMessageSize, DirectionName(port.Direction), port.PortMapping, refresh);
  }
  return Format("\t\t\t%s, ObjectIndex=%d, NumberDestinations=%d, MaxMessageSize=%d, Direction=%s, PortMapping=%d, "
                "RefreshPeriod=%lld\n",
                port.Name.c_str(), port.ObjectIndex, destinations, port.MaxMessageSize, DirectionName(port.Direction),
                port.PortMapping, refresh);
}

std::string VerboseQueuingPort(const QueuingPortRecord& port, bool procedure) {
  // A discipline of 1 reads as Priority, and any other value reads as FIFO.
  const char* discipline = port.Discipline == 1 ? "Priority" : "FIFO";
  if (procedure) {
    return Format("\t\t\t%s, MaxMessageSize=%d, MaxNbMessages=%d, Direction=%s, Discipline=%s, PortMapping=%d\n",
                  port.Name.c_str(), port.MaxMessageSize, port.MaxNbMessages, DirectionName(port.Direction), discipline,
                  port.PortMapping);
  }
  return Format(
      "\t\t\t%s, ObjectIndex=%d, MaxMessageSize=%d, MaxNbMessages=%d, Direction=%s, Discipline=%s, PortMapping=%d\n",
      port.Name.c_str(), port.ObjectIndex, port.MaxMessageSize, port.MaxNbMessages, DirectionName(port.Direction),
      discipline, port.PortMapping);
}

// IsDestination decides the direction for connections, in place of the port direction constant.
std::string VerboseConnection(const ConnectionRecord& connection) {
  return Format("\t\t\t%s, ObjectIndex=%d, Direction=%s\n", connection.Name.c_str(), connection.ObjectIndex,
                connection.IsDestination != 0 ? "Destination" : "Source");
}

// This is the line for objects that have only a name and an index.
std::string VerboseObject(const std::string& name, int32_t object_index) {
  return Format("\t\t\t%s, ObjectIndex=%d\n", name.c_str(), object_index);
}

}  // namespace cfgxlate
