/*
 * Builds what the schedule rules read from the window index: one CheckedModuleSchedule per module
 * schedule, in input order, whose parts are the schedule itself or its sub-schedules. Each part
 * copies its frame, gathers its regular and idle windows with their cores, sorts them by reading
 * order, and keeps only the Shared_Schedule links that name a shared partition.
 */
#include "schedule_check/schedule_scopes.h"

#include <algorithm>

namespace cfgxlate {

namespace {

CheckedSchedule CheckPart(const TranslationContext& ctx, const ScheduleIndex& index,
                          const ModuleScheduleRecord& record) {
  const KeyedWindows& keyed = WindowsUnder(index, KeyOf(record));
  CheckedSchedule part;
  part.record = &record;
  part.frame_known = keyed.frame_known;
  part.frame = keyed.frame;
  // Regular and idle windows go into one list, and the sort below restores reading order across
  // both.
  for (const std::vector<IndexedWindow>* list : {&keyed.windows, &keyed.idle}) {
    for (const IndexedWindow& window : *list) part.windows.push_back({window, window.Cores(ctx.settings)});
  }
  std::sort(part.windows.begin(), part.windows.end(),
            [](const CheckedWindow& a, const CheckedWindow& b) { return a.window->Spot.Order < b.window->Spot.Order; });
  for (const IndexedLink& link : keyed.links) {
    if (link.shared != nullptr) part.links.push_back({link.sharer, link.shared});
  }
  return part;
}

}  // namespace

std::vector<CheckedModuleSchedule> GatherScheduleWindows(const TranslationContext& ctx, const ScheduleIndex& index) {
  std::vector<const ModuleScheduleRecord*> schedules;
  for (const ModuleScheduleRecord& schedule : ctx.model.schedules.ModuleSchedules) schedules.push_back(&schedule);
  // The initial schedule heads the model's list; findings follow the input.
  std::sort(schedules.begin(), schedules.end(),
            [](const ModuleScheduleRecord* a, const ModuleScheduleRecord* b) { return a->Spot.Order < b->Spot.Order; });

  std::vector<CheckedModuleSchedule> checked;
  for (const ModuleScheduleRecord* schedule : schedules) {
    CheckedModuleSchedule& module = checked.emplace_back();
    module.schedule = schedule;
    // Without multiple-core support the module schedule has one frame and is its own single part;
    // otherwise each sub-schedule is a part.
    if (ctx.settings.MultiCore == 0) {
      module.parts.push_back(CheckPart(ctx, index, *schedule));
    } else {
      for (const ModuleScheduleRecord& sub : schedule->SubSchedules) module.parts.push_back(CheckPart(ctx, index, sub));
    }
  }
  return checked;
}

}  // namespace cfgxlate
