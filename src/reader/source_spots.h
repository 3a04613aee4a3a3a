// Records where the tag just read stands, for checks that report on it
// after reading has ended.
#pragma once

#include <unordered_map>

#include "core/context.h"
#include "model/source_spot.h"

namespace cfgxlate {

// The spot of `tag_line`, which must be the tag line just read.
SourceSpot SpotOfTag(TranslationContext& ctx, const char* tag_line);

// The line and file of the tag just read.
SourceLine LineOfTag(const TranslationContext& ctx);
// Keeps the spot of `tag_line` for `record`, a memory placement just read,
// in a run that wants them (PlacementSpotsWanted).
template <typename Record>
void KeepPlacementSpot(TranslationContext& ctx, std::unordered_map<const Record*, SourceSpot>& spots,
                       const Record& record, const char* tag_line) {
  if (PlacementSpotsWanted(ctx.settings)) spots.emplace(&record, SpotOfTag(ctx, tag_line));
}

}  // namespace cfgxlate
