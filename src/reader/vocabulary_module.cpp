// The module element and its tables: health monitoring, schedules,
// channels, memory blocks and the lock priority table.
#include "reader/vocabulary_table.h"

namespace cfgxlate {

using namespace vocabulary_columns;

// Appends the module-side rows to the caller's vector, one ElementVocabulary per element. Each row
// holds the element's accepted spellings, a doc line, and attribute rows made of a name, a
// ValueKind, a required flag and a doc. Nothing already in the vector is removed or checked, so
// calling this twice adds every row twice.
void AddModuleVocabulary(std::vector<ElementVocabulary>& rows) {
  // Two spellings share one row, and the header makes the first, "ARINC_653_Module", the one the
  // schema documents. All eight attributes are optional, so a bare module element meets the
  // required rule. Partition_HM_Text_Size and ModuleVersion are described as refused or not read,
  // yet they are still listed here as names of the element.
  rows.push_back({{"ARINC_653_Module", "ARINC653Module"},
                  "The module: the root element of a configuration",
                  {{"Target", kText, kOptional, "Target name written to the integrate file"},
                   {"Partition_HM_Text_Size", kText, kOptional, "No longer taken: refused when given"},
                   {"NumberOfCores", kNumber32, kOptional, "Number of processor cores (above 1 needs -q)"},
                   {"xmlns:xsi", kText, kOptional, "The XML Schema instance namespace"},
                   {"xsi:noNamespaceSchemaLocation", kText, kOptional, "Where editors find this schema"},
                   {"ModuleName", kText, kOptional, "Name of the module, shown in the schedule picture"},
                   {"ModuleVersion", kText, kOptional, "Version of the module configuration (not read)"},
                   {"IncludeName", kText, kOptional, "Name of the include file the integrate file names"}}});
  // Entry serves two parents, the lock priority table and the error descriptions. Its attribute
  // set is therefore the union of both uses, and none is required. A lock-priority line with only
  // String fits, and so does a description with only ErrorIdentifier and Description.
  rows.push_back({{"Entry"},
                  "A text line of the lock priority table, or an error description",
                  {{"String", kText, kOptional, "Text line written to the integrate file as given"},
                   {"ErrorIdentifier", kText, kOptional, "Error number the description belongs to (not read)"},
                   {"Description", kText, kOptional, "Description text (not read)"}}});
  // StateIdentifier and Description are the only required attributes, so every ModuleHMTable must
  // carry both. The 0..2 range is stated only in the doc text. kNumber32 itself accepts any 32-bit
  // value, including a leading "-".
  rows.push_back({{"ModuleHMTable"},
                  "Module health-monitoring actions for one module state",
                  {{"ModuleCallback", kText, kOptional, "Name of the module health-monitoring callback"},
                   {"UnspecifiedAction", ValueKind::kModuleAction, kOptional, "Action for errors not listed"},
                   {"StateIdentifier", kNumber32, kRequired, "Module state the table is for (0..2)"},
                   {"Description", kText, kRequired, "Name of the module state"}}});
  // Only ErrorIdentifierRef is required, and its 0..31 range is again doc text, not part of
  // kNumber32. The module and partition recovery actions use different kinds, kModuleAction and
  // kPartitionAction, so one row can hold an action for either level and each is read by its own
  // rules.
  rows.push_back(
      {{"ErrorAction"},
       "The action for one error of a health-monitoring table",
       {{"ErrorIdentifierRef", kNumber32, kRequired, "Error number (0..31)"},
        {"ModuleRecoveryAction", ValueKind::kModuleAction, kOptional, "Module action: RESET, SHUTDOWN or IGNORE"},
        {"ErrorLevel", ValueKind::kErrorLevel, kOptional, "Level the error is handled at"},
        {"Description", kText, kOptional, "Free description (not read)"},
        {"PartitionRecoveryAction", ValueKind::kPartitionAction, kOptional, "Partition action"},
        {"ErrorCode", kText, kOptional, "Error code (not read)"},
        {"Notes", kText, kOptional, "Free notes (not read)"}}});
  // UnspecifiedAction here uses kUnspecifiedAction, which per the header also allows PARTITION.
  // That is wider than the kModuleAction used by ModuleHMTable. TableName is required because it
  // is the name other tables refer to.
  rows.push_back({{"MultiPartitionHMTable"},
                  "A health-monitoring table shared by several partitions",
                  {{"TableName", kText, kRequired, "Name the partition tables refer to"},
                   {"TableIdentifier", kNumber32, kOptional, "Number of the table"},
                   {"UnspecifiedAction", ValueKind::kUnspecifiedAction, kOptional, "Action for errors not listed"}}});
  // Both names are required. MultiPartitionHMTableNameRef names a MultiPartitionHMTable by its
  // TableName, and this table's own TableName is the value a PartitionHMRef names.
  rows.push_back({{"PartitionHMTable"},
                  "A partition health-monitoring table",
                  {{"MultiPartitionHMTableNameRef", kText, kRequired, "Name of the multi-partition table it refines"},
                   {"TableName", kText, kRequired, "Name the partitions refer to"},
                   {"TableIdentifier", kNumber32, kOptional, "Number of the table"}}});
  // MajorFrameSeconds is a decimal count of seconds, so a 50 ms frame is written "0.05", not
  // 50000000.
  rows.push_back({{"Module_Schedule", "ModuleSchedule"},
                  "A module schedule: a major frame of partition windows",
                  {{"MajorFrameSeconds", kSeconds, kOptional, "Length of the major frame, in seconds"},
                   {"ScheduleName", kText, kOptional, "Name of the schedule"},
                   {"ScheduleIdentifier", kNumber32, kOptional, "Number of the schedule"},
                   {"InitialModuleSchedule", kBoolean, kOptional, "Whether the module starts with this schedule"}}});
  // It uses the same kSeconds frame length as Module_Schedule and the same all-optional rule, with
  // its own identifier attribute.
  rows.push_back({{"Module_Sub_Schedule", "ModuleSubSchedule"},
                  "The schedule of one group of cores (multi-core mode)",
                  {{"MajorFrameSeconds", kSeconds, kOptional, "Length of its major frame, in seconds"},
                   {"SubScheduleIdentifier", kNumber32, kOptional, "Number of the sub-schedule"}}});
  // PartitionIdentifier is kText rather than a number because it may also be Restart or
  // NULLPartition. Period and duration can each be given two ways. PeriodSeconds and
  // PeriodDurationSeconds are kSeconds, while PartitionPeriod and PartitionDuration are kNumber64
  // nanoseconds, so "0.025" and 25000000 state the same 25 ms period. LockPriority and LockQuantum
  // are kText, so they are taken as written.
  rows.push_back(
      {{"Partition_Schedule", "PartitionSchedule"},
       "The windows and timing of one partition in a schedule",
       {{"PartitionIdentifier", kText, kRequired, "Partition number, or Restart or NULLPartition"},
        {"PartitionName", kText, kOptional, "Name of the partition"},
        {"PeriodSeconds", kSeconds, kOptional, "Partition period, in seconds"},
        {"PeriodDurationSeconds", kSeconds, kOptional, "Processing time per period, in seconds"},
        {"SetModuleSchedule", kBoolean, kOptional, "Whether the partition may change the module schedule"},
        {"ScheduleChangeAction", ValueKind::kPartitionAction, kOptional, "What a schedule change does to it"},
        {"Core", ValueKind::kCoreList, kOptional, "Cores the partition runs on (multi-core mode)"},
        {"MajorFrameReleaseSemaphore", kText, kOptional, "Semaphore released at each major frame"},
        {"TaskCoreAffinity", kText, kOptional, "Core affinity of a task"},
        {"ProcessCoreAffinity", kText, kOptional, "Core affinity of a process"},
        {"LockPriority", kText, kOptional, "Lock priority of the partition"},
        {"LockQuantum", kText, kOptional, "Lock quantum of the partition"},
        {"LockSlicing", kBoolean, kOptional, "Whether lock slicing is on"},
        {"PartitionPeriod", kNumber64, kOptional, "Partition period, in nanoseconds"},
        {"PartitionDuration", kNumber64, kOptional, "Processing time per period, in nanoseconds"}}});
  // Here PartitionIdentifier is a required kNumber32, unlike the kText one in Partition_Schedule.
  // A value such as Restart does not fit this kind.
  rows.push_back({{"Shared_Schedule", "SharedSchedule"},
                  "Another partition that shares this partition's windows",
                  {{"PartitionIdentifier", kNumber32, kRequired, "Number of the sharing partition"}}});
  // Four spellings share this row. WindowUserData is listed once, but kWindowUserDataPrefix lets
  // any attribute that begins so match, for example WindowUserData1. Start and length each come in
  // seconds and in nanoseconds: WindowStartSeconds "0.01" and Offset 10000000 name the same start.
  rows.push_back(
      {{"Window_Schedule", "WindowSchedule", "PartitionTimeWindow", "Partition_Time_Window"},
       "One window of a partition in the major frame",
       {{"WindowIdentifier", kText, kOptional, "Number of the window"},
        {"PartitionNameRef", kText, kOptional, "Name of the partition the window belongs to"},
        {"WindowUserData", kText, kOptional, "User data of the window (any name beginning so)"},
        {"WindowStartSeconds", kSeconds, kOptional, "Start within the major frame, in seconds"},
        {"Offset", kNumber64, kOptional, "Start within the major frame, in nanoseconds"},
        {"WindowDurationSeconds", kSeconds, kOptional, "Length of the window, in seconds"},
        {"Duration", kNumber64, kOptional, "Length of the window, in nanoseconds"},
        {"PartitionPeriodStart", kBoolean, kOptional, "Whether a partition period starts with the window"},
        {"PeriodicProcessingStart", kBoolean, kOptional, "Whether periodic processing starts with the window"},
        {"MinorFrameReleaseSemaphore", kText, kOptional, "Semaphore released when the window starts"}}});
  // The same name is also an element of its own, whose one required attribute is the Value word.
  rows.push_back({{"WindowUserData"},
                  "A user data word of a window",
                  {{"Value", kNumber32, kRequired, "The word"}, {"Description", kText, kOptional, "Its comment"}}});
  // One row covers both the process and the task element. CoreID and CoreId each get their own
  // attribute row, because an attribute row carries a single name and has no spellings list.
  rows.push_back({{"ProcessCoreAffinity", "TaskCoreAffinity"},
                  "The core a process or task of the partition runs on",
                  {{"Name", kText, kRequired, "Name of the process or task"},
                   {"CoreID", kNumber32, kOptional, "Core number"},
                   {"Front", kBoolean, kOptional, "Whether it goes to the front of the list"},
                   {"CoreId", kNumber32, kOptional, "Core number"}}});
  // Both attributes are required kText, so ID and AGPriority reach the integrate file exactly as
  // written, with no number parsing.
  rows.push_back({{"Core"},
                  "The lock priority of one core's affinity group",
                  {{"ID", kText, kRequired, "Core number, as written to the integrate file"},
                   {"AGPriority", kText, kRequired, "Affinity-group priority, as written"}}});
  // Both attributes are optional, so a channel may be identified by number, by name, or by
  // neither.
  rows.push_back({{"Channel"},
                  "A channel: one source port and its destination ports",
                  {{"ChannelIdentifier", kNumber32, kOptional, "Number of the channel"},
                   {"ChannelName", kText, kOptional, "Name of the channel"}}});
  // Shared_Memory and SharedMemory are one boolean under two names. Each needs a row because
  // AttributeVocabulary holds one name, while ElementVocabulary holds a spellings list.
  rows.push_back({{"Standard_Partition", "StandardPartition"},
                  "A port of a partition of this module at one end of a channel",
                  {{"PartitionIdentifier", kNumber32, kOptional, "Number of the partition"},
                   {"PartitionName", kText, kOptional, "Name of the partition"},
                   {"PortName", kText, kOptional, "Name of the port"},
                   {"Procedure", kText, kOptional, "Transfer procedure of the port"},
                   {"Shared_Memory", kBoolean, kOptional, "Whether the port is transferred through shared memory"},
                   {"SharedMemory", kBoolean, kOptional, "Whether the port is transferred through shared memory"}}});
  // Both attributes are optional kText, so the peer name and transfer procedure are not parsed
  // further.
  rows.push_back(
      {{"Pseudo_Partition", "PseudoPartition"},
       "A peer outside this module at one end of a channel",
       {{"Name", kText, kOptional, "Name of the peer"}, {"Procedure", kText, kOptional, "Transfer procedure"}}});
  // This row and the five after it are container elements with empty attribute lists, so no
  // attribute name on them matches any row.
  rows.push_back({{"CoreAGLockPriorityTable"}, "The lock priorities of the cores' affinity groups", {}});
  rows.push_back({{"ConnectionTable", "Connection_Table"}, "The channels between ports", {}});
  rows.push_back({{"Source"}, "The source end of a channel", {}});
  rows.push_back({{"Destination"}, "The destination ends of a channel", {}});
  rows.push_back({{"HM_Error_Descriptions"}, "Descriptions of the error numbers (not read)", {}});
  rows.push_back({{"CoreAffinities"}, "Core affinities of processes and tasks of the partition", {}});
}

}  // namespace cfgxlate
