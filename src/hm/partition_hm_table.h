// The PartitionHMTable element, bound to the partitions that refer to it or
// are named by it.
#pragma once

#include "core/context.h"
#include "model/hm.h"
#include "reader/keyword_values.h"

namespace cfgxlate {

// The PartitionRecoveryAction keywords in the order they are tested; a
// value is taken when it begins with one, letter case ignored.
inline constexpr KeywordValue kPartitionRecoveryActions[] = {{"IDLE", kPartitionActionIdle},
                                                             {"WARM_START", kPartitionActionWarmStart},
                                                             {"WARM_RESTART", kPartitionActionWarmStart},
                                                             {"COLD_START", kPartitionActionColdStart},
                                                             {"COLD_RESTART", kPartitionActionColdStart},
                                                             {"IGNORE", kPartitionActionIgnore}};

void ReadPartitionHMTable(TranslationContext& ctx, const char* tag_line);

}  // namespace cfgxlate
