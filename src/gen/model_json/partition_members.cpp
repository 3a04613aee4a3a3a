/*
 * Writes the model's "partitions" array: for each partition record, in the order the model holds
 * them, an object with its identifier, index, name and place, then its attributes with defaults
 * resolved, then numbers taken from the record's generated fields and from the writer's HM table
 * map, then its objects through WritePartitionObjects. Every helper here only adds members, so
 * each one must run while WritePartitions has that partition's object open.
 */
#include "gen/model_json/partition_members.h"

#include "gen/model_json/object_members.h"
#include "gen/objtables/table_header.h"

namespace cfgxlate {

namespace {

// Maps a stored permission byte to its keyword: 0 is NONE, 1 is READ, and any other value reads as
// READ_WRITE.
const char* PermissionName(uint8_t permission) {
  if (permission == 0) return "NONE";
  return permission == 1 ? "READ" : "READ_WRITE";
}

// Disk by disk, volume by volume; null without FileSystemPermissions.
void WriteFileSystemPermissions(ModelWriter& w, const PartitionRecord& p) {
  w.json.Key("FileSystemPermissions");
  if (p.FileSystemPermissions == nullptr) {
    w.json.Null();
    return;
  }
  // The result is an array of kFileSystemDisks arrays, each holding kFileSystemVolumes keywords.
  w.json.BeginArray();
  const size_t volumes = kFileSystemVolumes;
  for (size_t disk = 0; disk < kFileSystemDisks; ++disk) {
    w.json.BeginArray();
    for (size_t volume = 0; volume < volumes; ++volume) {
      // The permissions are kept in one flat table, disk by disk: with, say, 4 volumes per disk,
      // disk 1 volume 2 is entry 1*4+2 = 6.
      w.json.String(PermissionName((*p.FileSystemPermissions)[disk * volumes + volume]));
    }
    w.json.EndArray();
  }
  w.json.EndArray();
}

// The names and texts a partition goes by, with their defaults.
void WriteNames(ModelWriter& w, const PartitionRecord& p) {
  const bool kernel = p.KernelPartition != 0;
  w.json.Member("KernelPartition", kernel);
  // KernelUserName is written as text only for a kernel partition.
  w.OptionalString("KernelUserName", kernel, p.KernelUserName);
  // A kernel partition keeps its FileName even when none was given; any other partition with no
  // FileName given falls back to its PartitionName.
  w.json.Member("FileName", p.FileNameGiven || kernel ? p.FileName : p.PartitionName);
  // A Language given on the partition wins over the module's DefaultLanguage.
  const std::string& language = p.LanguageGiven ? p.Language : w.ctx.settings.DefaultLanguage;
  // The integrate file names a header after the partition and its language.
  const std::string header = p.PartitionName + (language == "Ada" ? ".ads" : ".h");
  // A given HeaderFileName is always written. Otherwise a non-kernel partition gets the derived
  // name: partition Nav with language Ada gives Nav.ads, and with any other language Nav.h. A
  // kernel partition with no given name gets none.
  w.OptionalString("HeaderFileName", p.HeaderFileNameGiven || !kernel,
                   p.HeaderFileNameGiven ? p.HeaderFileName : header);
  w.json.Member("Language", language);
  w.OptionalString("IncludeFileName", p.IncludeFileNameGiven, p.IncludeFileName);
}

// The order of the branches decides precedence. A NoObjects of 0 overrides both the number and the
// symbol. When the number is 0 and a symbol is present, the symbol text is written in place of the
// number. Any other case writes the number through NumberOrNull.
void WriteMaximumPriority(ModelWriter& w, const PartitionRecord& p) {
  // An ARINC 653 partition always runs at 255.
  if (p.NoObjects == 0) {
    w.json.Member("MaximumPriority", 255);
  } else if (p.MaximumPriority == 0 && !p.MaximumPrioritySymbol.empty()) {
    w.json.Member("MaximumPriority", p.MaximumPrioritySymbol);
  } else {
    w.NumberOrNull("MaximumPriority", p.MaximumPriority);
  }
}

// Writes the attributes in a fixed member order. Integer flags become booleans with != 0, so any
// non-zero value reads as true.
void WriteAttributes(ModelWriter& w, const PartitionRecord& p) {
  WriteNames(w, p);
  w.json.Member("NoObjects", p.NoObjects != 0);
  w.json.Member("StartInitial", p.StartInitial != 0);
  w.json.Member("InitialProcessLength", p.InitialProcessLength);
  w.TriState("SetTaskLockPriority", p.SetTaskLockPriority);
  w.json.Member("ErrorProcessObject", p.ErrorProcessObject);
  w.json.Member("ErrorProcessLength", p.ErrorProcessLength);
  w.json.Member("MemoryPoolSize", p.MemoryPoolSize);
  w.json.HexMember("MemoryPoolPhysicalAddress", static_cast<uint64_t>(p.MemoryPoolPhysicalAddress));
  w.json.Member("Period", p.Period);
  w.json.Member("Duration", p.Duration);
  w.json.Member("Shadow", p.Shadow != 0);
  w.TriState("SystemPartition", p.SystemPartition);
  WriteMaximumPriority(w, p);
  w.NumberOrNullIf("InitialTaskIdentification", p.InitialTaskIdentificationSpecified != 0, p.InitialTaskIdentification);
  w.NumberOrNullIf("PortTaskIdentification", p.PortTaskIdentificationSpecified != 0, p.PortTaskIdentification);
  w.json.Member("ARINC653HM", p.ARINC653HM != 0);
  w.json.Member("ARINC653Ports", p.ARINC653Ports != 0);
  w.TriState("SetModuleSchedule", p.SetModuleSchedule);
  w.json.Member("SetTaskCoreAffinity", p.SetTaskCoreAffinity != 0);
  w.json.Member("ARINC653SetAffinityPermission", AffinityPermissionName(p.ARINC653SetAffinityPermission));
  w.json.Member("ARINC653LockingDiscipline", LockingDisciplineName(p.ARINC653LockingDiscipline));
  w.json.Member("POSIXPartition", p.POSIXPartition != 0);
  // When the FACE clock was not specified, -1 is handed to TriState instead of the stored value;
  // IsVMDomain and IsIODomain below follow the same pattern.
  w.TriState("FACEClockWritePermissions", p.FACEClockSpecified != 0 ? p.FACEClockWritePermissions : -1);
  w.OptionalString("HMTableName", p.HMTableNameGiven, p.HMTableName);
  // -1 marks an HMTableIdentifier that was not set, and it is written as null.
  w.NumberOrNullIf("HMTableIdentifier", p.HMTableIdentifier != -1, p.HMTableIdentifier);
  w.OptionalString("MultiPartitionHMTableNameRef", p.MultiPartitionHMTableNameRefGiven, p.MultiPartitionHMTableNameRef);
  w.json.Member("ProcessLevelErrors", p.ProcessLevelErrors);
  w.json.Member("LogicalCores", p.LogicalCores != 0);
  w.OptionalString("DebuggerMayHalt", p.DebuggerMayHaltGiven, p.DebuggerMayHalt);
  w.TriState("IsVMDomain", p.IsVMDomainSpecified != 0 ? p.IsVMDomain : -1);
  w.TriState("IsIODomain", p.IsIODomainSpecified != 0 ? p.IsIODomain : -1);
  w.json.Member("DefaultProcessCoreAffinityAny", p.DefaultProcessCoreAffinityAny != 0);
  WriteFileSystemPermissions(w, p);
}

// What the generators gave the partition: its HM table, its port task's
// object number and its kernel objects.
void WriteGeneratedNumbers(ModelWriter& w, const PartitionRecord& p) {
  // The table number is looked up in the writer's hm_tables map by the partition's HMTable; a
  // partition whose table is not in the map gets null.
  const auto table = w.hm_tables.find(p.HMTable);
  w.NumberOrNullIf("hm_table", table != w.hm_tables.end(),
                   table != w.hm_tables.end() ? static_cast<int64_t>(table->second) : 0);
  w.NumberOrNull("port_task_object", p.PortTaskObject);
  w.NumberOrNull("memory_region_object", p.MemoryRegionObject);
  w.NumberOrNull("memory_pool_object", p.MemoryPoolObject);
  w.NumberOrNull("release_semaphore_object", p.ReleaseSemaphoreObject);
  w.NumberOrNull("shadow_link_object", p.ShadowLinkObject);
}

}  // namespace

// Writes one object per partition. The helper calls add members to that open object, so they must
// stay between BeginObject and EndObject.
void WritePartitions(ModelWriter& w) {
  w.json.Key("partitions");
  w.json.BeginArray();
  for (const PartitionRecord& p : w.ctx.model.partitions.Partitions) {
    w.json.BeginObject();
    w.json.Member("identifier", p.PartitionIdentifier);
    w.json.Member("index", p.PartitionIndex);
    w.json.Member("name", p.PartitionName);
    w.Place(p.Spot);
    WriteAttributes(w, p);
    WriteGeneratedNumbers(w, p);
    WritePartitionObjects(w, p);
    w.json.EndObject();
  }
  w.json.EndArray();
}

}  // namespace cfgxlate
