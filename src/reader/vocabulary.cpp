/*
 * Checks each tag line's element name and attribute names against a vocabulary built once from the
 * module and partition rows. An unknown element or attribute gets a warning, and also an error
 * when UnusedAttributeErrors is set; with both settings zero nothing is checked. The lookup map
 * built on first use points into the rows vector, which is never changed after it is built, so
 * those pointers stay valid.
 */
#include "reader/vocabulary.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/diagnostics.h"
#include "reader/vocabulary_table.h"
#include "util/text.h"

namespace cfgxlate {

const std::vector<ElementVocabulary>& TagVocabulary() {
  static const std::vector<ElementVocabulary> rows = [] {
    std::vector<ElementVocabulary> all;
    AddModuleVocabulary(all);
    AddPartitionVocabulary(all);
    return all;
  }();
  return rows;
}

namespace {

const ElementVocabulary* FindRow(std::string_view element) {
  // Every spelling of a row is a key; for a spelling shared by two rows, emplace keeps the first
  // row.
  static const std::unordered_map<std::string_view, const ElementVocabulary*> index = [] {
    std::unordered_map<std::string_view, const ElementVocabulary*> map;
    for (const ElementVocabulary& row : TagVocabulary()) {
      for (std::string_view name : row.spellings) map.emplace(name, &row);
    }
    return map;
  }();
  auto it = index.find(element);
  return it == index.end() ? nullptr : it->second;
}

bool Accepts(const ElementVocabulary& row, std::string_view attribute) {
  for (const AttributeVocabulary& accepted : row.attributes) {
    if (attribute == accepted.name) return true;
    // The window user-data entry accepts any attribute name that begins with it.
    if (accepted.name == kWindowUserDataPrefix && StartsWith(attribute, accepted.name)) return true;
  }
  return false;
}

void Report(TranslationContext& ctx, const char* message, const char* tag_line, const char* attribute) {
  // The error goes first when errors are on; the warning call follows either way.
  if (ctx.settings.UnusedAttributeErrors != 0) AttributeError(ctx.report, message, tag_line, attribute);
  AttributeWarning(ctx.report, message, tag_line, attribute);
}

}  // namespace

void CheckTagVocabulary(TranslationContext& ctx, const char* tag_line) {
  if (ctx.settings.UnusedAttributeErrors == 0 && ctx.settings.UnusedAttributeWarnings == 0) return;
  if (StartsWith(tag_line, "<!") || StartsWith(tag_line, "<?xml")) return;
  const char* p = tag_line + 1;
  // Closing tags are checked by their element name as well.
  if (*p == '/') ++p;
  const char* name_end = p;
  while (*name_end != '\0' && *name_end != ' ' && *name_end != '>') ++name_end;
  const ElementVocabulary* row = FindRow(std::string_view(p, static_cast<size_t>(name_end - p)));
  if (row == nullptr) {
    Report(ctx, "Tag line not found", tag_line, nullptr);
    return;
  }
  p = name_end;
  for (;;) {
    while (*p == ' ') ++p;
    if (*p == '\0' || *p == '>' || (p[0] == '/' && p[1] == '>')) return;
    // The name runs up to the next "=", and the value from the first quote after it to the next
    // quote; an unclosed value ends the check.
    const char* equals = std::strchr(p, '=');
    if (equals == nullptr) return;  // not an attribute; nothing more to check
    std::string attribute(p, static_cast<size_t>(equals - p));
    if (!Accepts(*row, attribute)) Report(ctx, "Unused attribute found", tag_line, attribute.c_str());
    const char* open = std::strchr(equals, '"');
    const char* close = open == nullptr ? nullptr : std::strchr(open + 1, '"');
    if (close == nullptr) return;
    p = close + 1;
  }
}

}  // namespace cfgxlate
