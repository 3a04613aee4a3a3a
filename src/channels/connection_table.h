// The connection table: channels binding ports of different partitions.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

inline constexpr std::string_view kChannelSpellings[] = {"<Channel"};

void ReadConnectionTable(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
