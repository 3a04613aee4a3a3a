// Records where the tag just read stands, for checks that report on it
// after reading has ended.
#pragma once

#include "core/context.h"
#include "model/source_spot.h"

namespace cfgxlate {

// The spot of `tag_line`, which must be the tag line just read.
SourceSpot SpotOfTag(TranslationContext& ctx, const char* tag_line);

// The line and file of the tag just read.
SourceLine LineOfTag(const TranslationContext& ctx);

}  // namespace cfgxlate
