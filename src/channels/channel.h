// One Channel element of a connection table, up to its end tag.
#pragma once

#include <string_view>

#include "core/context.h"
#include "reader/child_spellings.h"

namespace cfgxlate {

// A channel's two blocks, and the ends each of them takes: a port of a
// partition of this module, or a peer outside it.
inline constexpr std::string_view kSourceSpellings[] = {"<Source"};
inline constexpr std::string_view kDestinationSpellings[] = {"<Destination"};
inline constexpr std::string_view kStandardPartitionSpellings[] = {"<Standard_Partition ", "<StandardPartition "};
inline constexpr std::string_view kPseudoPartitionSpellings[] = {"<Pseudo_Partition", "<PseudoPartition"};

// Reads the channel that `tag_line` opens. Returns false when the input
// ended before the channel's end tag; what was read is kept.
bool ReadChannel(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
