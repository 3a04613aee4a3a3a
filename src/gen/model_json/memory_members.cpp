/*
 * Writes the memory member of the model JSON. WriteMemory splits the placements into physical ones
 * and those in address spaces, keeping pointers into the caller's vector. WritePlacements then
 * sorts each list and writes one object per placement, with its range as hex strings. The caller's
 * vector itself stays unsorted.
 */
#include "gen/model_json/memory_members.h"

#include <algorithm>

namespace cfgxlate {

namespace {

void WritePlacements(ModelWriter& w, const char* name, std::vector<const Placement*>& placements) {
  // By address, then length; placements at the same range keep their order.
  std::stable_sort(placements.begin(), placements.end(), [](const Placement* a, const Placement* b) {
    // Ties on first address go to the shorter placement: two at 0x1000 with lengths 0x200 and
    // 0x100 come out with 0x100 first.
    return a->first != b->first ? a->first < b->first : a->length < b->length;
  });
  w.json.Key(name);
  w.json.BeginArray();
  for (const Placement* placement : placements) {
    w.json.BeginObject();
    w.json.HexMember("first", placement->first);
    w.json.HexMember("length", placement->length);
    w.json.Member("kind", KindName(placement->kind));
    w.json.Member("partition", placement->partition->PartitionName);
    // A pool is named after its partition.
    w.json.Member("name", placement->kind == PlacementKind::Pool ? std::string_view(placement->partition->PartitionName)
                                                                 : placement->name);
    // Placements without a spot still get file and line members.
    if (placement->spot != nullptr) {
      w.Place(*placement->spot);
    } else {
      w.Place(SourceLine{});
    }
    w.json.EndObject();
    w.json.Flush();
  }
  w.json.EndArray();
}

}  // namespace

void WriteMemory(ModelWriter& w, const std::vector<Placement>& placements) {
  std::vector<const Placement*> physical, in_address_spaces;
  for (const Placement& placement : placements) {
    (placement.physical ? physical : in_address_spaces).push_back(&placement);
  }
  w.json.Key("memory");
  w.json.BeginObject();
  WritePlacements(w, "physical", physical);
  WritePlacements(w, "virtual", in_address_spaces);
  w.json.EndObject();
}

}  // namespace cfgxlate
