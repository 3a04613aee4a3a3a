// The partition element, what it holds, and the memory elements.
#include "reader/vocabulary_table.h"

namespace cfgxlate {

using namespace vocabulary_columns;

namespace {

// The attributes every object of a partition may carry.
std::vector<AttributeVocabulary> ObjectAttributes(std::vector<AttributeVocabulary> own) {
  // Appends the five shared object attributes after the element's own ones. `own` is taken by
  // value and returned, so the caller's rows come first. CoreId and CoreID are listed separately,
  // since each row has one name.
  own.insert(own.end(), {{"ObjectNumber", kNumber32, kOptional, "Object number in the partition's tables"},
                         {"UsedByCallback", kBoolean, kOptional, "Whether a callback uses the object"},
                         {"UsedByKernelTask", kBoolean, kOptional, "Whether a kernel task uses the object"},
                         {"CoreId", kNumber32, kOptional, "Core the object belongs to"},
                         {"CoreID", kNumber32, kOptional, "Core the object belongs to"}});
  return own;
}

// The attributes of a memory region, a memory requirement and a memory block.
std::vector<AttributeVocabulary> MemoryAttributes(std::vector<AttributeVocabulary> own) {
  // Appends ten memory attributes after the element's own, in pairs of alternative names:
  // SizeBytes/Size, PhysicalAddress/Address, Access/AccessRights. The result then goes through
  // ObjectAttributes, so a memory row reads own, memory rows, object rows.
  own.insert(own.end(),
             {{"SizeBytes", kNumber64, kOptional, "Size, in bytes"},
              {"Size", kNumber64, kOptional, "Size, in bytes"},
              {"PhysicalAddress", kNumber64, kOptional, "Physical address"},
              {"Address", kNumber64, kOptional, "Physical address"},
              {"VirtualAddress", kNumber64, kOptional, "Virtual address"},
              {"SectionName", kText, kOptional, "Linker section placed in it"},
              {"MapToName", kText, kOptional, "Name of the region it maps to"},
              {"Access", ValueKind::kAccessList, kOptional, "Access keywords, such as Read_Write_Execute"},
              {"AccessRights", ValueKind::kAccessList, kOptional, "Access keywords, such as Read_Write_Execute"},
              {"AlignmentValue", kNumber64, kOptional, "Alignment, in bytes"}});
  // Moving `own` into the by-value parameter avoids copying the vector a second time.
  return ObjectAttributes(std::move(own));
}

// Unlike the two helpers above, this one puts the four common port attributes at the front. A port
// row therefore reads PortName, Name, Direction, MaxMessageSize, then the caller's rows, then
// MaxTransfersPerWindow and PortMapping. Direction and MaxMessageSize are required on every port
// built here.
std::vector<AttributeVocabulary> PortAttributes(std::vector<AttributeVocabulary> own) {
  own.insert(own.begin(), {{"PortName", kText, kOptional, "Name of the port"},
                           {"Name", kText, kOptional, "Name of the port"},
                           {"Direction", ValueKind::kDirection, kRequired, "SOURCE or DESTINATION"},
                           {"MaxMessageSize", kNumber32, kRequired, "Largest message, in bytes"}});
  own.insert(own.end(), {{"MaxTransfersPerWindow", kNumber32, kOptional, "Messages taken per window (destination)"},
                         {"PortMapping", kNumber32, kOptional, "Number of the port mapping"}});
  return own;
}

// Prepends six stack attributes and adds no object attributes. Process uses it alone, so a Process
// row has no ObjectNumber or CoreId, while Task wraps it in ObjectAttributes.
std::vector<AttributeVocabulary> StackAttributes(std::vector<AttributeVocabulary> own) {
  own.insert(own.begin(), {{"Name", kText, kOptional, "Name"},
                           {"StackSize", kNumber32, kOptional, "Stack size, in bytes"},
                           {"StackPhysicalAddress", kNumber64, kOptional, "Physical address of the stack"},
                           {"ClearStack", kBoolean, kOptional, "Whether the stack is cleared at start"},
                           {"FastPacketCache", kBoolean, kOptional, "Whether it uses the fast packet cache"},
                           {"LockPriority", kText, kOptional, "Lock priority, a number or a $symbol"}});
  return own;
}

}  // namespace

// Appends the partition-side rows to the caller's vector, under the same rules as
// AddModuleVocabulary.
void AddPartitionVocabulary(std::vector<ElementVocabulary>& rows) {
  // Every Partition attribute is optional. Several settings are listed under two names, each as
  // its own row: ARINC653HM/ARINCHM, ARINC653Partition/ARINCPartition, ARINC653Ports/ARINCPorts,
  // and the clock write permission pair. MaximumPriority is kText because it may be a $symbol
  // instead of a number.
  rows.push_back(
      {{"Partition"},
       "A partition: its settings, and the objects, ports and memory it holds",
       {{"PartitionIdentifier", kNumber32, kOptional, "Number of the partition"},
        {"FileName", kText, kOptional, "Executable file of the partition"},
        {"HeaderFileName", kText, kOptional, "Header file written for the partition"},
        {"Language", kText, kOptional, "Programming language of the partition"},
        {"StartInitial", kBoolean, kOptional, "Whether the partition starts at module start"},
        {"SetProcessLockPriority", kBoolean, kOptional, "Whether processes may set their lock priority"},
        {"KernelPartition", kBoolean, kOptional, "Whether this is the kernel partition"},
        {"ARINC653HM", kBoolean, kOptional, "Whether the partition uses ARINC 653 health monitoring"},
        {"ARINCHM", kBoolean, kOptional, "Whether the partition uses ARINC 653 health monitoring"},
        {"ARINC653Partition", kBoolean, kOptional, "Whether the partition is an ARINC 653 partition"},
        {"ARINCPartition", kBoolean, kOptional, "Whether the partition is an ARINC 653 partition"},
        {"POSIXPartition", kBoolean, kOptional, "Whether the partition is a POSIX partition"},
        {"FACEClockWritePermissions", kBoolean, kOptional, "Whether the partition may write the clock"},
        {"FACEClockWritePermission", kBoolean, kOptional, "Whether the partition may write the clock"},
        {"IncludeFileName", kText, kOptional, "Include file of a partition without objects"},
        {"MaximumPriority", kText, kOptional, "Highest priority, a number or a $symbol"},
        {"ErrorProcessObject", kNumber32, kOptional, "Object number of the error process"},
        {"ErrorProcessLength", kNumber32, kOptional, "Stack length of the error process, in bytes"},
        {"MemoryPoolSize", kNumber32, kOptional, "Size of the memory pool, in bytes"},
        {"MemoryPoolPhysicalAddress", kNumber64, kOptional, "Physical address of the memory pool"},
        {"Shadow", kBoolean, kOptional, "Whether a shadow table is written for the partition"},
        {"SystemPartition", kBoolean, kOptional, "Whether this is a system partition"},
        {"InitialTaskIdentification", kNumber32, kOptional, "Identification of the initial task"},
        {"PortTaskIdentification", kNumber32, kOptional, "Identification of the port task"},
        {"SetProcessCoreAffinity", kBoolean, kOptional, "Whether processes may set their core affinity"},
        {"ARINC653LockingDiscipline", ValueKind::kLockingDiscipline, kOptional,
         "NON_BLOCKING, BLOCKING_PRIORITY or BLOCKING_FIFO"},
        {"PartitionName", kText, kOptional, "Name of the partition"},
        {"Criticality", kText, kOptional, "Criticality level of the partition"},
        {"NoObjects", kBoolean, kOptional, "Whether the partition has no ARINC 653 objects"},
        {"InitialProcessLength", kNumber32, kOptional, "Stack length of the initial process, in bytes"},
        {"SetTaskCoreAffinity", kBoolean, kOptional, "Whether tasks may set their core affinity"},
        {"LogicalCores", kBoolean, kOptional, "Whether core numbers are logical"},
        {"DebuggerMayHalt", ValueKind::kDebuggerMayHalt, kOptional, "Always, Never or AfterInit"},
        {"IsVMDomain", kBoolean, kOptional, "Whether the partition is a virtual-machine domain"},
        {"HeapSize", kText, kOptional, "Not taken: warned about and ignored"},
        {"ARINC653Ports", kBoolean, kOptional, "Whether the partition uses ARINC 653 ports"},
        {"ARINCPorts", kBoolean, kOptional, "Whether the partition uses ARINC 653 ports"},
        {"ARINC653SetAffinityPermission", ValueKind::kSetAffinityPermission, kOptional,
         "When the partition may set core affinities"},
        {"DefaultProcessCoreAffinityAny", kBoolean, kOptional, "Whether processes run on any core by default"},
        {"IsIODomain", kBoolean, kOptional, "Whether the partition is an I/O domain"},
        {"SetTaskLockPriority", kBoolean, kOptional, "Whether tasks may set their lock priority"}}});
  // Identifier and Name are both required. Identifier is a kNumber32, so it must be a decimal or
  // "0x" number.
  rows.push_back({{"PartitionDefinition", "Partition_Definition"},
                  "The identifier of the partition before it, when that one names none",
                  {{"Identifier", kNumber32, kRequired, "Number of the partition"},
                   {"Name", kText, kRequired, "Name of the partition"}}});
  rows.push_back({{"PartitionHMRef"},
                  "The health-monitoring table of the partition",
                  {{"TableName", kText, kRequired, "Name of the partition health-monitoring table"},
                   {"TableIdentifier", kNumber32, kOptional, "Number of the table"}}});
  // All three attributes are required. Disk and Volume use kSelector, so each is a number or All,
  // as in Disk "All" with Volume "2".
  rows.push_back({{"FileSystemPermissions", "File_System_Permissions"},
                  "The partition's access to disks and volumes",
                  {{"Permissions", ValueKind::kPermissions, kRequired, "NONE, READ or READ_WRITE"},
                   {"Disk", ValueKind::kSelector, kRequired, "Disk number, or All"},
                   {"Volume", ValueKind::kSelector, kRequired, "Volume number, or All"}}});
  // Both values are required and in nanoseconds only; a 50 ms period is 50000000.
  // Partition_Schedule, by contrast, makes them optional and also accepts seconds.
  rows.push_back({{"PartitionPeriodicity", "Partition_Periodicity"},
                  "Period and duration of the partition (a partition schedule is the better place)",
                  {{"Period", kNumber64, kRequired, "Period, in nanoseconds"},
                   {"Duration", kNumber64, kRequired, "Duration, in nanoseconds"}}});
  // ObjectAttributes adds its five rows after the two device names, giving seven attributes.
  rows.push_back({{"IODevice"},
                  "An I/O device the partition uses",
                  ObjectAttributes({{"Name", kText, kOptional, "Name of the device"},
                                    {"RegisteredName", kText, kOptional, "Name the device is registered under"}})});
  // Kind is the only required attribute. InitialValue and Priority are kText and, per their docs,
  // each belongs to one semaphore kind.
  rows.push_back({{"Semaphore"},
                  "A semaphore of the partition",
                  ObjectAttributes({{"Name", kText, kOptional, "Name of the semaphore"},
                                    {"Kind", ValueKind::kSemaphoreKind, kRequired, "Counting or HighestLocker"},
                                    {"InitialValue", kText, kOptional, "Initial count of a counting semaphore"},
                                    {"Priority", kText, kOptional, "Priority of a highest-locker semaphore"},
                                    {"UsedByFrameRelease", kBoolean, kOptional, "Whether frame release signals it"}})});
  // Four clock attributes, then the five object rows.
  rows.push_back({{"Clock"},
                  "A clock of the partition",
                  ObjectAttributes({{"Name", kText, kOptional, "Name of the clock"},
                                    {"SetTime", kBoolean, kOptional, "Whether the partition may set the time"},
                                    {"ReadTime", kBoolean, kOptional, "Whether the partition may read the time"},
                                    {"Alarm", kBoolean, kOptional, "Whether the partition may set alarms"},
                                    {"PhysicalClock", kText, kOptional, "Name of the physical clock"}})});
  // AddressSpace is an element spelling here and, separately, an attribute name of Memory_Region.
  // Element spellings and attribute names live in different lists.
  rows.push_back({{"Link", "AddressSpace"},
                  "A link to an object of another partition",
                  ObjectAttributes({{"Name", kText, kOptional, "Name of the link"},
                                    {"PartitionName", kText, kOptional, "Partition holding the object"},
                                    {"LinkedObjectName", kText, kOptional, "Name of the linked object"}})});
  // Built from StackAttributes only, giving six stack rows and then ProcessUserIdentification.
  rows.push_back({{"Process"},
                  "A process of the partition",
                  StackAttributes({{"ProcessUserIdentification", kNumber32, kOptional, "User identification"}})});
  // The calls nest, so the six stack rows come first, then the five task rows, then the five
  // object rows, for 16 attributes. Task has its own MaximumPriority and Priority, both kText for
  // $symbols.
  rows.push_back(
      {{"Task"},
       "A task of the partition",
       ObjectAttributes(StackAttributes({{"TaskUserIdentification", kNumber32, kOptional, "User identification"},
                                         {"EntryPoint", kText, kOptional, "Entry point symbol"},
                                         {"Priority", kText, kOptional, "Priority, a number or a $symbol"},
                                         {"MaximumPriority", kText, kOptional, "Highest priority"},
                                         {"StartIt", kBoolean, kOptional, "Whether the task starts at once"}}))});
  // PortAttributes surrounds the single refresh row, giving seven attributes with Direction and
  // MaxMessageSize required.
  rows.push_back(
      {{"Sampling_Port", "SamplingPort"},
       "A sampling port of the partition",
       PortAttributes({{"RefreshRateSeconds", ValueKind::kSeconds, kOptional, "Refresh period, in seconds"}})});
  // MaxNbMessages and MaxNbMessage are one capacity under two names, each with its own row.
  rows.push_back({{"Queuing_Port", "QueuingPort"},
                  "A queuing port of the partition",
                  PortAttributes({{"MaxNbMessages", kNumber32, kOptional, "Capacity, in messages"},
                                  {"MaxNbMessage", kNumber32, kOptional, "Capacity, in messages"}})});
  // The three object attributes are written out here rather than built by ObjectAttributes, so
  // Connection has neither CoreId nor CoreID.
  rows.push_back({{"Connection"},
                  "A connection object of the partition",
                  {{"PortName", kText, kOptional, "Name of the port"},
                   {"Name", kText, kOptional, "Name of the connection"},
                   {"ObjectNumber", kNumber32, kOptional, "Object number in the partition's tables"},
                   {"UsedByCallback", kBoolean, kOptional, "Whether a callback uses the object"},
                   {"UsedByKernelTask", kBoolean, kOptional, "Whether a kernel task uses the object"}}});
  // Both attributes are optional kText names.
  rows.push_back({{"Partition_HM_Link", "PartitionHMLink"},
                  "A link to the health-monitoring object of another partition",
                  {{"Name", kText, kOptional, "Name of the link"},
                   {"PartitionName", kText, kOptional, "Name of the other partition"}}});
  // Type is required here, while Memory_Region makes it optional. RegionName and Name are two
  // names for the same region.
  rows.push_back({{"Memory_Requirements", "MemoryRequirements"},
                  "A memory requirement of the partition",
                  MemoryAttributes({{"Type", kText, kRequired, "Code, Data or another type"},
                                    {"RegionName", kText, kOptional, "Name of the region"},
                                    {"Name", kText, kOptional, "Name of the region"}})});
  // Beyond the shared memory and object rows, this adds only AddressSpace, which is kText.
  rows.push_back({{"Memory_Region", "MemoryRegion"},
                  "A memory region of the partition",
                  MemoryAttributes({{"Type", kText, kOptional, "Code, Data or another type"},
                                    {"RegionName", kText, kOptional, "Name of the region"},
                                    {"Name", kText, kOptional, "Name of the region"},
                                    {"AddressSpace", kText, kOptional, "Address space the region belongs to"}})});
  // PartitionIdentifier is a required kNumber32, so every Partition_Memory must name its partition
  // by number.
  rows.push_back({{"Partition_Memory", "PartitionMemory"},
                  "The memory regions of one partition",
                  {{"PartitionIdentifier", kNumber32, kRequired, "Number of the partition"},
                   {"PartitionName", kText, kOptional, "Name of the partition"}}});
  // PartitionID and PartitionIdentifier are kText here, not kNumber32 as in most other rows, so
  // they are not parsed as numbers.
  rows.push_back({{"Memory_Block", "MemoryBlock"},
                  "A block of memory of the module",
                  MemoryAttributes({{"PartitionNameRef", kText, kOptional, "Name of the partition using it"},
                                    {"PartitionID", kText, kOptional, "Number of the partition using it"},
                                    {"PartitionIdentifier", kText, kOptional, "Number of the partition using it"},
                                    {"MemoryBlockName", kText, kOptional, "Name of the block"},
                                    {"PartitionName", kText, kOptional, "Name of the partition using it"}})});
  // These last four are containers with empty attribute lists. PartitionPorts and PartitionPort
  // are two rows with the same doc, not one row with two spellings.
  rows.push_back({{"Memory_Blocks", "MemoryBlocks"}, "The memory blocks of the module", {}});
  rows.push_back({{"MemoryRegions"}, "A group of memory regions of the partition", {}});
  rows.push_back({{"PartitionPorts"}, "A group of ports of the partition", {}});
  rows.push_back({{"PartitionPort"}, "A group of ports of the partition", {}});
}

}  // namespace cfgxlate
