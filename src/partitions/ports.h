// Port elements inside a partition: sampling ports, queuing ports and
// kernel connections.
#pragma once

#include "core/context.h"

namespace cfgxlate {

// The Direction keywords, each at the position of its value (kSourcePort,
// kDestinationPort), tested in this order; the whole value must match one,
// letter case counting.
inline constexpr const char* kPortDirections[] = {"SOURCE", "DESTINATION"};

void ReadSamplingPort(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);
void ReadQueuingPort(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);
void ReadConnection(TranslationContext& ctx, const char* tag_line, PartitionRecord& partition);

}  // namespace cfgxlate
