// How a finding names the other tag it is about: by its line, and by its
// file too when that is not the file of the tag reported at.
#pragma once

#include <string>

#include "core/context.h"
#include "model/source_spot.h"

namespace cfgxlate {

// "(line 12)", or "(line 12 of parts.xml)".
std::string OtherTagReference(const TranslationContext& ctx, const SourceSpot& other, const SourceSpot& reported_at);

}  // namespace cfgxlate
