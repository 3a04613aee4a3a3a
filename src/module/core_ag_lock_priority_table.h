// The CoreAGLockPriorityTable element.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

// Its two kinds of entry: a line of text, or a core and its priority.
inline constexpr std::string_view kCoreAGTextEntrySpellings[] = {"<Entry "};
inline constexpr std::string_view kCoreAGCoreEntrySpellings[] = {"<Core "};

void ReadCoreAGLockPriorityTable(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
