// The pinned rule ids (pinned_rule_ids.h) of the messages about partitions and their objects, ports and memory.
#pragma once

#include <vector>

#include "core/pinned_rule_ids.h"

namespace cfgxlate {

const std::vector<PinnedRuleId>& PartitionRuleIds();

}  // namespace cfgxlate
