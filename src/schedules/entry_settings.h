// The settings a Partition_Schedule line gives its entry.
#pragma once

#include "model/schedules.h"
#include "reader/keyword_values.h"
#include "schedules/partition_schedule.h"

namespace cfgxlate {

// The ScheduleChangeAction keywords in the order they are tested; a value
// is taken when it begins with one, letter case ignored.
inline constexpr KeywordValue kScheduleChangeActions[] = {
    {"IGNORE", kScheduleChangeIgnore},        {"IDLE", kScheduleChangeIdle},
    {"WARM_START", kScheduleChangeWarmStart}, {"WARM_RESTART", kScheduleChangeWarmStart},
    {"COLD_START", kScheduleChangeColdStart}, {"COLD_RESTART", kScheduleChangeColdStart}};

// SetModuleSchedule, ScheduleChangeAction, Core, release semaphores, core
// affinities and lock settings of the Partition_Schedule line.
void ReadEntrySettings(TranslationContext& ctx, PartitionScheduleScope& scope);

}  // namespace cfgxlate
