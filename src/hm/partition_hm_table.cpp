// PartitionHMTable: the partition-level handling of the errors that a
// multi-partition table passes to the partition, bound to the partitions
// that refer to it or are named by it.
#include "hm/partition_hm_table.h"

#include <vector>

#include "core/diagnostics.h"
#include "hm/hm_binding.h"
#include "hm/hm_entries.h"
#include "reader/attributes.h"
#include "reader/tag_reader.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// Points the partition at the table. It also marks the table when the partition is a kernel
// partition, and requires ARINC653HM to be set on a partition whose NoObjects is set.
void Bind(TranslationContext& ctx, PartitionRecord& partition, PartitionHMTableRecord& table, const char* tag_line) {
  partition.HMTable = &table;
  // A kernel partition cannot be idled or restarted.
  if (partition.KernelPartition != 0) table.KernelMark = true;
  if (partition.NoObjects != 0 && partition.ARINC653HM == 0) {
    FatalError(ctx, "PartitionHMTable specified for a non-ARINC653 partition, but the",
               "\"ARINC653HM\" specification has not been set to true.", tag_line);
  }
}

// Binds by PartitionHMRef, then by name; returns the partitions bound.
std::vector<PartitionRecord*> BindPartitions(TranslationContext& ctx, PartitionHMTableRecord& table,
                                             const std::string& table_name, int32_t table_identifier,
                                             const char* tag_line) {
  // Partitions that refer to this table by name come first. Each one is compared with
  // TableIdentifier only when both sides give a value, because -1 means not given.
  std::vector<PartitionRecord*> bound = PartitionsReferringTo(ctx, table_name);
  for (PartitionRecord* partition : bound) {
    Bind(ctx, *partition, table, tag_line);
    if (table_identifier != -1 && partition->HMTableIdentifier != -1 &&
        partition->HMTableIdentifier != table_identifier) {
      FatalError(ctx,
                 "TableIdentifier does not match the value specified in PartitionHMTableRef specification:", tag_line);
    }
  }
  // The partition returned by FirstUnboundPartitionNamed, if there is one, is also bound and added
  // to the list.
  if (PartitionRecord* named = FirstUnboundPartitionNamed(ctx, table_name)) {
    Bind(ctx, *named, table, tag_line);
    bound.push_back(named);
  }
  // Partitions are only looked up here, never created. A table read before its partitions
  // therefore binds nothing and ends the run.
  if (bound.empty()) {
    FatalError(ctx, "PartitionHMTable specification does not match to any defined Partition.",
               "Partitions must be specified before PartitionHMTable specifications.", tag_line);
  }
  return bound;
}

// What the kernel partition and error 8 refuse of a recovery action.
void CheckRecoveryAction(TranslationContext& ctx, int32_t action, int32_t error, bool kernel, const char* line) {
  // Only a kernel partition and error 8 restrict the action; every other case accepts the value as
  // it is.
  switch (action) {
    case kPartitionActionIdle:
      if (kernel) FatalError(ctx, "Cannot specify IDLE as a PartitionRecoveryAction for a kernel partition:", line);
      break;
    case kPartitionActionWarmStart:
      if (kernel) {
        FatalError(ctx, "Cannot specify WARM_START as a PartitionRecoveryAction for a kernel partition:", line);
      }
      break;
    case kPartitionActionColdStart:
      if (kernel) {
        FatalError(
            ctx,
            "Cannot specify COLD_START or COLD_RESTART as a PartitionRecoveryAction for a kernel partition:", line);
      }
      break;
    case kPartitionActionIgnore:
      if (error == 8) {
        FatalError(ctx, "Incorrect PartitionRecoveryAction entry.",
                   "Error 8 (CheckSuccess Failure) cannot be ignored:", line);
      }
      break;
    default:
      break;
  }
}

// The recovery value of a PartitionRecoveryAction (letter case ignored).
uint8_t RecoveryAction(TranslationContext& ctx, const char* value, int32_t error, bool kernel, const char* line) {
  // FindKeyword walks kPartitionRecoveryActions in order with a prefix test that ignores case. For
  // example, "warm_restart" matches WARM_RESTART and gets the same value as WARM_START.
  const KeywordValue* action =
      FindKeyword(kPartitionRecoveryActions, [value](const char* word) { return BeginsWithIgnoreCase(value, word); });
  if (action == nullptr) {
    FatalError(ctx, "Incorrect ErrorAction entry.", "Incorrect or misspelled PartitionRecoveryAction:", line);
  }
  CheckRecoveryAction(ctx, action->value, error, kernel, line);
  return static_cast<uint8_t>(action->value);
}

void ReadPartitionErrorAction(TranslationContext& ctx, const char* line, PartitionHMTableRecord& table,
                              const MultiPartitionHMTableRecord& multi, const std::vector<PartitionRecord*>& bound) {
  int32_t error = ReadErrorIdentifierRef(ctx, line, "Incorrect Error entry.", "ErrorIdentifier out of range (0..31):");
  // Only errors that the multi-partition table hands to the partition (kMultiActionPartition) may
  // appear in this table.
  if (multi.Actions[error] != kMultiActionPartition) {
    FatalError(ctx, "Incorrect PartitionHMTable entry.",
               "Corresponding MultiPartitionHMTable does not define ErrorLevel as PARTITION:", line);
  }
  const char* level_value = FindAttribute(ctx, line, "ErrorLevel");
  if (level_value == nullptr) FatalError(ctx, "Incorrect ErrorAction entry.", "ErrorLevel not defined:", line);
  uint8_t level;
  if (StartsWith(level_value, kErrorLevels[kProcessLevel])) {
    if (error == 8) {
      FatalError(ctx, "Incorrect ErrorAction entry.",
                 "Error 8 (CheckSuccess Failure) must be handled as a PARTITION or MODULE level error:", line);
    }
    // Sets the error's bit in ProcessLevelErrors of every bound partition, counting from the top
    // bit: error 0 sets bit 31 and error 31 sets bit 0.
    for (PartitionRecord* partition : bound) partition->ProcessLevelErrors |= 1u << (31 - error);
    level = kPartitionLevelProcess;
  } else if (StartsWith(level_value, kErrorLevels[kPartitionLevel])) {
    level = 0;
  } else {
    FatalError(ctx, "Incorrect ErrorAction entry.", "Invalid ErrorLevel specification:", line);
  }
  const char* recovery = FindAttribute(ctx, line, "PartitionRecoveryAction");
  if (recovery == nullptr) {
    FatalError(ctx, "Incorrect ErrorAction entry.", "PartitionRecoverAction not defined:", line);
  }
  // Level and recovery share one byte. For PROCESS it holds kPartitionLevelProcess plus the
  // recovery value; for PARTITION it holds the recovery value alone.
  table.Actions[error] = static_cast<uint8_t>(level + RecoveryAction(ctx, recovery, error, table.KernelMark, line));
}

}  // namespace

void ReadPartitionHMTable(TranslationContext& ctx, const char* tag_line) {
  HMModel& hm = ctx.model.hm;
  // The record is added to the model first and then filled in place, because BindPartitions stores
  // its address in each bound partition.
  hm.PartitionHMTables.emplace_back();
  PartitionHMTableRecord& table = hm.PartitionHMTables.back();
  // -1 stands for no TableIdentifier, and BindPartitions then skips the identifier comparison.
  int32_t table_identifier = -1;
  if (const char* value = FindAttribute(ctx, tag_line, "TableIdentifier")) {
    table_identifier = ParseDecOrHex(ctx.report, value, tag_line);
  }
  const char* name = FindAttribute(ctx, tag_line, "TableName");
  if (name == nullptr) FatalError(ctx, "Incorrect PartitionHMTable entry.", "TableName not defined:", tag_line);
  std::vector<PartitionRecord*> bound = BindPartitions(ctx, table, AttributeText(name), table_identifier, tag_line);

  const char* ref = FindAttribute(ctx, tag_line, "MultiPartitionHMTableNameRef");
  if (ref == nullptr) {
    FatalError(ctx, "Incorrect PartitionHMTable entry.", "MultiPartitionHMTableNameRef not defined:", tag_line);
  }
  std::string ref_name = AttributeText(ref);
  // The reference name is stored on every bound partition before the lookup below checks that the
  // table exists.
  for (PartitionRecord* partition : bound) {
    partition->MultiPartitionHMTableNameRef = ref_name;
    partition->MultiPartitionHMTableNameRefGiven = true;
  }
  // The multi-partition table must have been read already; the map gives its index in
  // MultiPartitionHMTables.
  auto multi = hm.MultiPartitionHMTablePositions.find(ref_name);
  if (multi == hm.MultiPartitionHMTablePositions.end()) {
    FatalError(ctx, "Incorrect PartitionHMTable entry.",
               "Define MultiPartitionHMTable before PartitionHMTable that references it:", tag_line);
  }
  const MultiPartitionHMTableRecord& multi_table = hm.MultiPartitionHMTables[multi->second];

  // As with the other tables, only the end tag (or the end of the input)
  // ends the element.
  std::string last_line = tag_line;
  // last_line holds the last tag read. An empty table is therefore reported at its end tag, or at
  // the last line read when the input runs out.
  int actions_read = 0;
  TagLine tag;
  while (NextTagLine(ctx, tag)) {
    last_line = tag;
    if (StartsWith(tag.c_str(), "</PartitionHMTable")) break;
    if (!BeginsWithSpelling(tag, ListOf(kErrorActionSpellings))) {
      FatalError(ctx, "Incorrect PartitionHMTable entry.", "Incorrect or misspelled ErrorAction:", tag.c_str());
    }
    ReadPartitionErrorAction(ctx, tag.c_str(), table, multi_table, bound);
    ++actions_read;
  }
  // An element with no ErrorAction ends the run.
  if (actions_read == 0) FatalError(ctx, "PartitionHMTable must have at least one ErrorAction:", last_line.c_str());
}

}  // namespace cfgxlate
