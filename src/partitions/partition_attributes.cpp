/*
 * Reads every attribute of a <Partition line into a new PartitionRecord, one group of related
 * attributes per helper, all called in a fixed order by ReadPartitionAttributes. The identity
 * comes first, taken either from the Partition line itself or from a PartitionDefinition line
 * consumed from the reader. Its name is then checked so it cannot lead out of the output
 * directory. Several later helpers test KernelPartition and either warn that a value is ignored or
 * reject it. Keyword attributes are stored as their index in the keyword tables declared
 * alongside.
 */
#include "partitions/partition_attributes.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/diagnostics.h"
#include "partitions/object_attributes.h"
#include "partitions/partition_children.h"
#include "partitions/partition_kind.h"
#include "reader/attributes.h"
#include "reader/tag_reader.h"
#include "util/text.h"

namespace cfgxlate {

namespace oa = object_attributes;

namespace {

// The partition name becomes part of output file names and assembler
// symbols, so it may not lead out of the output directory.
void CheckPartitionName(TranslationContext& ctx, const std::string& name, const char* tag_line) {
  // Example: ".", ".." and "a/b" fail, while "..." passes, since only the two exact directory
  // names are rejected and '.' is otherwise allowed.
  bool safe = name != "." && name != "..";
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                         c == '-' || c == '.' || c == '$';
    if (!allowed) safe = false;
  }
  if (!safe) FatalError(ctx, "Invalid PartitionName, only letters, digits and _ - . $ allowed:", tag_line);
}

// Identifier and name, from the <Partition line or from the definition line
// that follows it.
void ReadIdentity(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  std::string name;
  bool named = false;
  // The definition line read below must outlive the name check.
  TagLine definition;
  // The name is checked against whichever line supplied it, so errors point at the definition line
  // when that line gave the name.
  const char* name_line = tag_line;
  if (const char* identifier = FindAttribute(ctx, tag_line, "PartitionIdentifier")) {
    partition.PartitionIdentifier = ParseDecOrHex(ctx.report, identifier, tag_line);
    // On this path the name is optional; when it is absent, the identifier builds one below.
    if (const char* value = FindAttribute(ctx, tag_line, "PartitionName")) {
      name = AttributeText(value);
      named = true;
    }
  } else {
    // With no identifier on the Partition line, the next tag line is consumed and must be a
    // PartitionDefinition carrying both Identifier and Name.
    const bool read = NextTagLine(ctx, definition);
    if (!read || !BeginsWithSpelling(definition, ListOf(kPartitionDefinitionSpellings))) {
      FatalError(ctx, "Required PartitionIdentifier field or subsequent PartitionDefinition missing:", tag_line);
    }
    const char* line = definition.c_str();
    const char* definition_identifier = FindAttribute(ctx, line, "Identifier");
    if (definition_identifier == nullptr) FatalError(ctx, "Required Identifier field missing:", line);
    partition.PartitionIdentifier = ParseDecOrHex(ctx.report, definition_identifier, line);
    const char* value = FindAttribute(ctx, line, "Name");
    if (value == nullptr) FatalError(ctx, "Required Name field missing:", line);
    name = AttributeText(value);
    named = true;
    name_line = line;
  }
  // Example: PartitionIdentifier 3 with no PartitionName yields "Partition_3"; a given "Flight
  // Ctl" becomes "Flight_Ctl" before the check.
  partition.PartitionName =
      named ? BlanksToUnderscores(name) : Format("Partition_%d", static_cast<int>(partition.PartitionIdentifier));
  CheckPartitionName(ctx, partition.PartitionName, name_line);
}

void ReadFilesAndLanguage(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  if (const char* value = FindAttribute(ctx, tag_line, "FileName")) {
    p.FileName = BlanksToUnderscores(AttributeText(value));
    p.FileNameGiven = true;
  }
  if (const char* value = FindAttribute(ctx, tag_line, "HeaderFileName")) {
    p.HeaderFileName = BlanksToUnderscores(AttributeText(value));
    p.HeaderFileNameGiven = true;
  }
  if (const char* value = FindAttribute(ctx, tag_line, "Language")) {
    p.Language = AttributeText(value);
    p.LanguageGiven = true;
    // The comparison is exact, so "c" or "c++" is rejected.
    if (p.Language != "C" && p.Language != "C++" && p.Language != "Ada" && p.Language != "None") {
      FatalError(ctx, "Invalid Language specifier", "Must be one of \"C\", \"C++\", \"Ada\" or \"None\"", tag_line);
    }
  }
  oa::ReadOptionalBoolean(ctx, tag_line, {"SetTaskLockPriority", "SetProcessLockPriority"},
                          "Invalid SetTaskLockPriority or SetProcessLockPriority value: ", p.SetTaskLockPriority);
}

void ReadStartAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  // For the kernel partition the value is still stored; the warning only says it will be ignored.
  const bool kernel = p.KernelPartition != 0;
  if (oa::ReadOptionalBoolean(ctx, tag_line, "StartInitial", "Invalid StartInitial value: ", p.StartInitial) &&
      kernel) {
    WarnIgnoredForKernel(ctx, "StartInitial", tag_line);
  }
  if (const char* value = FindAttribute(ctx, tag_line, "InitialProcessLength")) {
    p.InitialProcessLength = ParseDecOrHex(ctx.report, value, tag_line);
    if (kernel) WarnIgnoredForKernel(ctx, "InitialProcessLength", tag_line);
  }
}

void ReadMemoryAndShadow(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  const bool kernel = p.KernelPartition != 0;
  if (const char* value = FindAttribute(ctx, tag_line, "ErrorProcessLength")) {
    p.ErrorProcessLength = ParseDecOrHex(ctx.report, value, tag_line);
  }
  if (const char* value = FindAttribute(ctx, tag_line, "MemoryPoolSize")) {
    p.MemoryPoolSize = ParseDecOrHex(ctx.report, value, tag_line);
    if (kernel) WarnIgnoredForKernel(ctx, "MemoryPoolSize", tag_line);
  }
  if (const char* value = FindAttribute(ctx, tag_line, "MemoryPoolPhysicalAddress")) {
    p.MemoryPoolPhysicalAddress = ParseDecOrHex64(ctx.report, value, tag_line);
    if (kernel) WarnIgnoredForKernel(ctx, "MemoryPoolPhysicalAddress", tag_line);
  }
  if (const char* value = FindAttribute(ctx, tag_line, "Shadow")) {
    // The kernel warning comes before parsing, and a true value still requests the shadow table
    // even in the kernel partition.
    if (kernel) WarnIgnoredForKernel(ctx, "Shadow", tag_line);
    p.Shadow = ParseBoolean(ctx.report, value, "Invalid Shadow value: ", tag_line);
    if (p.Shadow != 0) ctx.model.partitions.ShadowTableWanted = 1;
  }
  oa::ReadOptionalBoolean(ctx, tag_line, "SystemPartition", "Invalid SystemPartition value: ", p.SystemPartition);
  // Any presence of this attribute is fatal, whatever its value.
  if (FindAttribute(ctx, tag_line, "SharedPartitionHMText") != nullptr) {
    FatalError(ctx,
               "SharedPartitionHMText specification deprecated, see PartitionHM Memory_Requirements attribute for "
               "similar functionality:",
               tag_line);
  }
}

void ReadTaskIdentifications(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  if (const char* value = FindAttribute(ctx, tag_line, "InitialTaskIdentification")) {
    if (p.KernelPartition != 0) FatalError(ctx, "InitialTaskIdentification not allowed for KernelPartition:", tag_line);
    p.InitialTaskIdentification = ParseDecOrHex(ctx.report, value, tag_line);
    p.InitialTaskIdentificationSpecified = 1;
  }
  // Unlike InitialTaskIdentification, PortTaskIdentification is accepted in the kernel partition.
  if (const char* value = FindAttribute(ctx, tag_line, "PortTaskIdentification")) {
    p.PortTaskIdentification = ParseDecOrHex(ctx.report, value, tag_line);
    p.PortTaskIdentificationSpecified = 1;
  }
}

// Keyword values matched without regard to letter case; -1 when none fits.
int32_t MatchKeyword(const char* value, const char* const* keywords, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (IsKeyword(value, keywords[i])) return i;
  }
  return -1;
}

void ReadAffinityAndLocking(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  // Only an explicit false is checked. It is fatal when NoObjects is zero, which the messages
  // treat as an ARINC partition, or when ARINC653HM is set; an absent attribute or true passes.
  if (oa::ReadOptionalBoolean(ctx, tag_line, {"SetTaskCoreAffinity", "SetProcessCoreAffinity"},
                              "Invalid SetTaskCoreAffinity/SetProcessCoreAffinity value: ", p.SetTaskCoreAffinity) &&
      p.SetTaskCoreAffinity == 0 && (p.NoObjects == 0 || p.ARINC653HM != 0)) {
    FatalError(ctx, "SetTaskCoreAffinity/SetProcessCoreAffinity cannot be",
               "set to false for ARINC partitions (or partitions using ARINC HM):", tag_line);
  }
  if (const char* value = FindAttribute(ctx, tag_line, "ARINC653SetAffinityPermission")) {
    // The keyword's index becomes the stored value: "init_only" in any letter case gives 1, and an
    // unknown word gives -1, which is fatal.
    if (p.NoObjects != 0) FatalError(ctx, "ARINC653SetAffinityPermission set for a non-ARINC653 partition:", tag_line);
    p.ARINC653SetAffinityPermission = MatchKeyword(value, kSetAffinityPermissions, 3);
    if (p.ARINC653SetAffinityPermission < 0) {
      FatalError(ctx, "Invalid ARINC653SetAffinityPermission specifier",
                 "Must be one of \"NOT_PERMITTED\", \"INIT_ONLY\" or \"ALL_MODES\"", tag_line);
    }
  }
  if (const char* value = FindAttribute(ctx, tag_line, "ARINC653LockingDiscipline")) {
    // Stored as an index into kLockingDisciplines; for example "BLOCKING_FIFO" gives 2.
    p.ARINC653LockingDiscipline = MatchKeyword(value, kLockingDisciplines, 3);
    if (p.ARINC653LockingDiscipline < 0) FatalError(ctx, "Invalid ARINC653LockingDiscipline value:", tag_line);
  }
}

// A domain switch, which the kernel partition cannot have.
void ReadDomain(TranslationContext& ctx, const char* tag_line, const PartitionRecord& p, const char* name,
                const char* message, int32_t& field, int32_t& specified) {
  const char* value = FindAttribute(ctx, tag_line, name);
  if (value == nullptr) return;
  // For the kernel partition the value is neither parsed nor stored and `specified` stays as it
  // was, so even an invalid boolean only warns.
  if (p.KernelPartition != 0) {
    WarnIgnoredForKernel(ctx, name, tag_line);
    return;
  }
  specified = 1;
  field = ParseBoolean(ctx.report, value, message, tag_line);
}

void ReadRemainingAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& p) {
  oa::ReadOptionalBoolean(ctx, tag_line, "LogicalCores", "Invalid LogicalCores value: ", p.LogicalCores);
  if (const char* value = FindAttribute(ctx, tag_line, "DebuggerMayHalt")) {
    p.DebuggerMayHalt = AttributeText(value);
    p.DebuggerMayHaltGiven = true;
    if (std::none_of(std::begin(kDebuggerMayHaltValues), std::end(kDebuggerMayHaltValues),
                     [&p](const char* word) { return p.DebuggerMayHalt == word; })) {
      FatalError(ctx, "Invalid DebuggerMayHalt specifier", "Must be one of \"Always\", \"Never\" or \"AfterInit\"",
                 tag_line);
    }
  }
  ReadDomain(ctx, tag_line, p, "IsVMDomain", "Invalid IsVMDomain value: ", p.IsVMDomain, p.IsVMDomainSpecified);
  ReadDomain(ctx, tag_line, p, "IsIODomain", "Invalid IsIODomain value: ", p.IsIODomain, p.IsIODomainSpecified);
  // HeapSize is only warned about and never stored.
  if (FindAttribute(ctx, tag_line, "HeapSize") != nullptr) {
    Warning(ctx, "HeapSize not supported by KERNAVOX-178, use .heap section, ignoring specification:", tag_line);
  }
  oa::ReadOptionalBoolean(ctx, tag_line, "DefaultProcessCoreAffinityAny",
                          "Invalid DefaultProcessCoreAffinityAny value: ", p.DefaultProcessCoreAffinityAny);
}

}  // namespace

void ReadPartitionAttributes(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition) {
  // ReadIdentity comes first because it may consume the next tag line. ReadStartAttributes,
  // ReadMemoryAndShadow, ReadTaskIdentifications and ReadDomain test KernelPartition, so it must
  // be set before they run. The order of calls also fixes which fatal error a line with several
  // faults reports.
  ReadIdentity(ctx, tag_line, partition);
  ReadFilesAndLanguage(ctx, tag_line, partition);
  ReadKernelPartition(ctx, tag_line, partition);
  ReadStartAttributes(ctx, tag_line, partition);
  ReadPartitionKind(ctx, tag_line, partition);
  ReadNonArincAttributes(ctx, tag_line, partition);
  ReadErrorProcessObject(ctx, tag_line, partition);
  ReadMemoryAndShadow(ctx, tag_line, partition);
  ReadTaskIdentifications(ctx, tag_line, partition);
  ReadAffinityAndLocking(ctx, tag_line, partition);
  ReadRemainingAttributes(ctx, tag_line, partition);
}

}  // namespace cfgxlate
