// The phrases the memory rules' texts share.
#pragma once

#include <cstdint>
#include <string>

#include "core/context.h"
#include "memory_check/placements.h"

namespace cfgxlate {

// "region frame_buffer of Display", "memory pool of Display", "stack of
// task monitor of Control".
std::string PlacementName(const Placement& placement);

// "0x1000-0x1fff": first and last byte.
std::string HexRange(uint64_t first, uint64_t last);

// "region frame_buffer of Display at 0x1000-0x1fff" ("at virtual ..." for a
// virtual placement).
std::string PlacementAt(const Placement& placement);

// "<later> <verb> <earlier> (line N)": a pair, named from the later one.
std::string PairText(const TranslationContext& ctx, const Placement& later, const char* verb, const Placement& earlier);

}  // namespace cfgxlate
