// The pinned rule ids (pinned_rule_ids.h) of the messages about module and partition schedules.
#pragma once

#include <vector>

#include "core/pinned_rule_ids.h"

namespace cfgxlate {

const std::vector<PinnedRuleId>& ScheduleRuleIds();

}  // namespace cfgxlate
