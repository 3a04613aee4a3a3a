// A list of a partition's objects: one JSON object each, beginning with
// the members every object has.
#pragma once

#include <deque>
#include <string_view>

#include "gen/model_json/model_writer.h"

namespace cfgxlate {

// "name", "file", "line" and "object_number" (the object tables' number),
// then what `members` writes, for each record of `records`.
template <typename Record, typename Members>
void WriteObjectList(ModelWriter& w, std::string_view name, const std::deque<Record>& records, Members members) {
  w.json.Key(name);
  w.json.BeginArray();
  for (const Record& record : records) {
    w.json.BeginObject();
    w.json.Member("name", record.Name);
    w.Place(record.Where);
    w.json.Member("object_number", record.ObjectIndex);
    members(record);
    w.json.EndObject();
    w.json.Flush();
  }
  w.json.EndArray();
}

}  // namespace cfgxlate
