// The CoreAffinities block of a Partition_Schedule.
#pragma once

#include <string_view>

#include "reader/child_spellings.h"
#include "schedules/partition_schedule.h"

namespace cfgxlate {

inline constexpr std::string_view kCoreAffinitySpellings[] = {"<ProcessCoreAffinity ", "<TaskCoreAffinity "};

// A CoreAffinities block, from its start line to its end line.
void ReadCoreAffinities(TranslationContext& ctx, PartitionScheduleScope& scope);

}  // namespace cfgxlate
