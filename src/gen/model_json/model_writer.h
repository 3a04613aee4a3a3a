// What every part of the model's writer shares: the JSON being written, the
// run, and the members that recur (a tag's file and line, values that may
// be absent).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "gen/model_json/json_out.h"
#include "model/source_spot.h"

namespace cfgxlate {

struct ModelWriter {
  ModelWriter(JsonOut& out, const TranslationContext& context);

  JsonOut& json;
  const TranslationContext& ctx;
  // Each opened file's name as a JSON string, by its index.
  std::vector<std::string> files;
  // Each partition HM table's position in the model's list of them.
  std::unordered_map<const PartitionHMTableRecord*, size_t> hm_tables;

  // "file" and "line" of a tag; both null when it was not recorded.
  void Place(int32_t file_index, int32_t line);
  void Place(const SourceLine& where) { Place(where.FileIndex, where.Line); }
  void Place(const SourceSpot& spot) { Place(spot.FileIndex, spot.Line); }

  // A text that may be absent (null).
  void OptionalString(std::string_view name, bool given, std::string_view text);
  // A boolean kept as an int32 with -1 for "not given" (null).
  void TriState(std::string_view name, int32_t value);
  // An object number where 0 means none (null).
  void NumberOrNull(std::string_view name, int32_t number) { NumberOrNullIf(name, number != 0, number); }
  // A number, or null when it does not apply.
  void NumberOrNullIf(std::string_view name, bool applies, int64_t number);
  // A boolean kept as a given bit and a value bit of `flags` (null when not
  // given).
  void FlagBoolean(std::string_view name, uint32_t flags, uint32_t value_bit, uint32_t given_bit);
};

}  // namespace cfgxlate
