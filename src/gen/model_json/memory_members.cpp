#include "gen/model_json/memory_members.h"

#include <algorithm>

namespace cfgxlate {

namespace {

void WritePlacements(ModelWriter& w, const char* name, std::vector<const MemoryPlacement*>& placements) {
  // By address, then length; placements at the same range keep their order.
  std::stable_sort(placements.begin(), placements.end(), [](const MemoryPlacement* a, const MemoryPlacement* b) {
    return a->first != b->first ? a->first < b->first : a->length < b->length;
  });
  w.json.Key(name);
  w.json.BeginArray();
  for (const MemoryPlacement* placement : placements) {
    w.json.BeginObject();
    w.json.HexMember("first", placement->first);
    w.json.HexMember("length", placement->length);
    w.json.Member("kind", placement->kind);
    w.json.Member("partition", placement->partition->PartitionName);
    w.json.Member("name", placement->name);
    w.Place(placement->where);
    w.json.EndObject();
    w.json.Flush();
  }
  w.json.EndArray();
}

}  // namespace

void WriteMemory(ModelWriter& w, const std::vector<MemoryPlacement>& placements) {
  std::vector<const MemoryPlacement*> physical, in_address_spaces;
  for (const MemoryPlacement& placement : placements) {
    (placement.physical ? physical : in_address_spaces).push_back(&placement);
  }
  w.json.Key("memory");
  w.json.BeginObject();
  WritePlacements(w, "physical", physical);
  WritePlacements(w, "virtual", in_address_spaces);
  w.json.EndObject();
}

}  // namespace cfgxlate
