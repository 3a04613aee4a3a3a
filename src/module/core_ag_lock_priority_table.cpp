/*
 * Reads a CoreAGLockPriorityTable element into the module settings, one text per entry in document
 * order. An Entry line gives its String value, and a Core line gives its ID and AGPriority joined
 * by one blank. Reading stops at the closing tag or when no tag line is left.
 */
#include "module/core_ag_lock_priority_table.h"

#include "core/diagnostics.h"
#include "reader/attributes.h"
#include "reader/tag_reader.h"
#include "util/text.h"

namespace cfgxlate {

void ReadCoreAGLockPriorityTable(TranslationContext& ctx, const char*) {
  // Entries are collected locally, so a table with no entries leaves any earlier setting in place.
  std::vector<CoreAGLockPriorityEntry> entries;
  TagLine tag;
  while (NextTagLine(ctx, tag) && !StartsWith(tag.c_str(), "</CoreAGLockPriorityTable")) {
    const char* line = tag.c_str();
    if (BeginsWithSpelling(line, ListOf(kCoreAGTextEntrySpellings))) {
      const char* text = FindAttribute(ctx, line, "String");
      // An entry without its text would give the integrate file an empty line.
      if (text == nullptr) FatalError(ctx, "Incorrect CoreAGLockPriorityTable entry:", line);
      entries.push_back({AttributeText(text)});
    } else if (BeginsWithSpelling(line, ListOf(kCoreAGCoreEntrySpellings))) {
      const char* id = FindAttribute(ctx, line, "ID");
      const char* priority = FindAttribute(ctx, line, "AGPriority");
      if (id == nullptr || priority == nullptr) {
        FatalError(ctx, "Incorrect CoreAGLockPriorityTable entry (ID and AGPriority not specified correctly):", line);
      }
      // For example, ID="2" AGPriority="7" stores the text "2 7".
      entries.push_back({AttributeText(id) + " " + AttributeText(priority)});
    } else {
      FatalError(ctx, "Incorrect CoreAGLockPriorityTable entry:", line);
    }
  }
  // A later table with entries replaces the earlier one.
  if (!entries.empty()) ctx.settings.CoreAGLockPriorities = std::move(entries);
}

}  // namespace cfgxlate
