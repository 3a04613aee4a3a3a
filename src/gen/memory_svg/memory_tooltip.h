// The hover text of a memory map bar: what a reviewer checks a placement
// against. Plain text; the SVG writer escapes it.
#pragma once

#include <string>

#include "core/context.h"
#include "memory_check/placements.h"

namespace cfgxlate {

// Name, kind, partition, range, size and file:line of the tag it was read at.
std::string PlacementTooltip(const TranslationContext& ctx, const Placement& placement);

}  // namespace cfgxlate
