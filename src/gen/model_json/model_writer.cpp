/*
 * Holds the helpers that every model JSON part shares. The constructor escapes each opened file
 * name once, so Place can copy the quoted text for every tag. It also numbers the partition HM
 * tables by position, so a partition's table can be found from its pointer. The other methods
 * write a key and then either a value or null.
 */
#include "gen/model_json/model_writer.h"

#include "sarif/json_writer.h"

namespace cfgxlate {

ModelWriter::ModelWriter(JsonOut& out, const TranslationContext& context) : json(out), ctx(context) {
  for (const std::string& name : ctx.reader.OpenedFiles) {
    std::string quoted;
    AppendJsonString(quoted, name);
    files.push_back(std::move(quoted));
  }
  for (const PartitionHMTableRecord& table : ctx.model.hm.PartitionHMTables) {
    // The map's size before insertion is the table's index: 0 for the first table, 1 for the
    // second.
    hm_tables.emplace(&table, hm_tables.size());
  }
}

void ModelWriter::Place(int32_t file_index, int32_t line) {
  json.Key("file");
  if (file_index >= 0 && static_cast<size_t>(file_index) < files.size()) {
    json.Quoted(files[static_cast<size_t>(file_index)]);
    json.Member("line", line);
  } else {
    json.Null();
    json.NullMember("line");
  }
}

void ModelWriter::OptionalString(std::string_view name, bool given, std::string_view text) {
  json.Key(name);
  if (given) {
    json.String(text);
  } else {
    json.Null();
  }
}

void ModelWriter::TriState(std::string_view name, int32_t value) {
  json.Key(name);
  if (value < 0) {
    json.Null();
  } else {
    json.Boolean(value != 0);
  }
}

void ModelWriter::NumberOrNullIf(std::string_view name, bool applies, int64_t number) {
  json.Key(name);
  if (applies) {
    json.Integer(number);
  } else {
    json.Null();
  }
}

void ModelWriter::FlagBoolean(std::string_view name, uint32_t flags, uint32_t value_bit, uint32_t given_bit) {
  json.Key(name);
  if ((flags & given_bit) == 0) {
    json.Null();
  } else {
    json.Boolean((flags & value_bit) != 0);
  }
}

}  // namespace cfgxlate
