#include "gen/model_json/hm_members.h"

#include <vector>

#include "hm/hm_entries.h"
#include "hm/partition_hm_table.h"

namespace cfgxlate {

namespace {

// Module and multi-partition recovery actions (PARTITION: the error is
// passed to the partition); null for a module-table entry that nothing
// specified.
void WriteModuleAction(ModelWriter& w, uint8_t action) {
  w.json.String(action == kMultiActionPartition ? kErrorLevels[kPartitionLevel] : kModuleRecoveryActions[action & 3]);
}

void WriteModuleTable(ModelWriter& w) {
  const ModuleHMTableRecord* table = w.ctx.model.hm.ModuleHMTable.get();
  w.json.Key("module_table");
  if (table == nullptr) {
    w.json.Null();
    return;
  }
  w.json.BeginObject();
  w.OptionalString("ModuleCallback", table->ModuleCallbackGiven, table->ModuleCallback);
  // A list of 32 actions per module state.
  w.json.Key("states");
  w.json.BeginArray();
  for (const auto& state : table->Actions) {
    w.json.BeginArray();
    for (uint8_t action : state) {
      if (action == kModuleActionNotSpecified) {
        w.json.Null();
      } else {
        WriteModuleAction(w, action);
      }
    }
    w.json.EndArray();
  }
  w.json.EndArray();
  w.json.EndObject();
}

void WriteMultiPartitionTables(ModelWriter& w) {
  w.json.Key("multi_partition_tables");
  w.json.BeginArray();
  for (const MultiPartitionHMTableRecord& table : w.ctx.model.hm.MultiPartitionHMTables) {
    w.json.BeginObject();
    w.json.Member("TableName", table.TableName);
    w.NumberOrNullIf("TableIdentifier", table.TableIdentifier != -1, table.TableIdentifier);
    w.json.Key("actions");
    w.json.BeginArray();
    for (uint8_t action : table.Actions) WriteModuleAction(w, action);
    w.json.EndArray();
    w.json.EndObject();
  }
  w.json.EndArray();
}

// An entry of a partition table: the level the error is handled at and the
// recovery action (null when none is configured).
void WritePartitionEntry(ModelWriter& w, uint8_t entry) {
  const char* action = KeywordOf(kPartitionRecoveryActions, entry & 7);
  w.json.BeginObject();
  w.json.Member("ErrorLevel", (entry & kPartitionLevelProcess) != 0 ? "PROCESS" : "PARTITION");
  w.OptionalString("PartitionRecoveryAction", action != nullptr, action != nullptr ? action : "");
  w.json.EndObject();
}

// Each table with the partitions bound to it, in definition order.
void WritePartitionTables(ModelWriter& w) {
  std::vector<std::vector<const PartitionRecord*>> bound(w.hm_tables.size());
  for (const PartitionRecord& p : w.ctx.model.partitions.Partitions) {
    const auto table = w.hm_tables.find(p.HMTable);
    if (table != w.hm_tables.end()) bound[table->second].push_back(&p);
  }
  w.json.Key("partition_tables");
  w.json.BeginArray();
  size_t position = 0;
  for (const PartitionHMTableRecord& table : w.ctx.model.hm.PartitionHMTables) {
    w.json.BeginObject();
    w.json.Key("partitions");
    w.json.BeginArray();
    for (const PartitionRecord* p : bound[position]) w.json.String(p->PartitionName);
    w.json.EndArray();
    w.json.Member("kernel", table.KernelMark);
    w.json.Key("actions");
    w.json.BeginArray();
    for (uint8_t entry : table.Actions) WritePartitionEntry(w, entry);
    w.json.EndArray();
    w.json.EndObject();
    ++position;
  }
  w.json.EndArray();
}

}  // namespace

void WriteHealthMonitoring(ModelWriter& w) {
  w.json.Key("health_monitoring");
  w.json.BeginObject();
  WriteModuleTable(w);
  WriteMultiPartitionTables(w);
  WritePartitionTables(w);
  w.json.EndObject();
}

}  // namespace cfgxlate
