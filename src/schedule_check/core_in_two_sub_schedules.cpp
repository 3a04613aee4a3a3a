/*
 * Reports every pair of sub-schedules of one module schedule, under multiple-core support, that
 * both have windows on the same core. Each sub-schedule's cores are collected and deduplicated. A
 * map from core to the sub-schedules seen so far then pairs each new user with every earlier one.
 * The pairs are sorted, so findings come out by later sub-schedule, then earlier sub-schedule,
 * then core.
 */
#include "schedule_check/core_in_two_sub_schedules.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "checks/other_tag.h"
#include "util/text.h"

namespace cfgxlate {

void CheckCoreInTwoSubSchedules(const TranslationContext& ctx, const CheckedModuleSchedule& module,
                                ScheduleSink& found) {
  if (ctx.settings.MultiCore == 0) return;
  // The sub-schedules with windows on each core, in reading order.
  std::map<int32_t, std::vector<size_t>> users;
  std::vector<std::tuple<size_t, size_t, int32_t>> shared;  // later, earlier, core
  for (size_t j = 0; j < module.parts.size(); ++j) {
    std::vector<int32_t> cores;
    for (const CheckedWindow& w : module.parts[j].windows) cores.insert(cores.end(), w.cores.begin(), w.cores.end());
    std::sort(cores.begin(), cores.end());
    // Deduplication means a sub-schedule with several windows on one core is paired only once for
    // that core.
    cores.erase(std::unique(cores.begin(), cores.end()), cores.end());
    for (int32_t core : cores) {
      std::vector<size_t>& list = users[core];
      // If sub-schedules 0 and 1 already use core 2, sub-schedule 2 adds (2, 0, 2) and (2, 1, 2).
      for (size_t i : list) shared.emplace_back(j, i, core);
      list.push_back(j);
    }
  }
  std::sort(shared.begin(), shared.end());
  for (const auto& [j, i, core] : shared) {
    const ModuleScheduleRecord& later = *module.parts[j].record;
    const ModuleScheduleRecord& earlier = *module.parts[i].record;
    const std::string text = Format("sub-schedule %d places windows on core %d, as does sub-schedule %d ",
                                    later.ScheduleIdentifier, core, earlier.ScheduleIdentifier) +
                             OtherTagReference(ctx, earlier.Spot, later.Spot);
    // The finding sits at the later sub-schedule, with the earlier one as the related place.
    found.Add(later.Spot, text, &earlier.Spot,
              Format("Sub-schedule %d, with windows on core %d", earlier.ScheduleIdentifier, core));
  }
}

}  // namespace cfgxlate
