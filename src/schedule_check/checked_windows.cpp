/*
 * Gathers the windows of every schedule once for all checks. Windows of every partition and of the
 * NULLPartition are indexed by a schedule and sub-schedule key, with time windows and
 * Shared_Schedule links kept apart. For each module schedule, in input order, CheckPart builds one
 * CheckedSchedule: the schedule itself without multiple-core support, or each of its sub-schedules
 * with it. Each CheckedSchedule holds the frame and the windows converted to nanoseconds, the
 * cores each window occupies, and its links resolved to partitions. EntryOf, PartitionNameOf and
 * LineReference are helpers the checks share.
 */
#include "schedule_check/checked_windows.h"

#include <algorithm>
#include <unordered_map>

#include "partitions/partition_lookup.h"
#include "schedules/core_texts.h"
#include "schedules/exact_times.h"
#include "util/text.h"

namespace cfgxlate {

namespace {

// Windows of one module schedule and sub-schedule share a key.
uint64_t KeyOf(int32_t schedule_identifier, int32_t sub_schedule_identifier) {
  // The schedule identifier fills the high 32 bits and the sub-schedule identifier the low 32.
  // Casting through uint32_t keeps a negative value from sign-extending into the other half. For
  // example, (2, 3) gives 0x0000000200000003.
  return (static_cast<uint64_t>(static_cast<uint32_t>(schedule_identifier)) << 32) |
         static_cast<uint32_t>(sub_schedule_identifier);
}

using Owned = std::pair<const WindowRecord*, const PartitionRecord*>;

struct Index {
  std::unordered_map<uint64_t, std::vector<Owned>> windows;
  std::unordered_map<uint64_t, std::vector<Owned>> links;
};

void IndexPartition(Index& index, const PartitionRecord& partition) {
  // Each window goes under its key with its owning partition: into links when IsSharedSchedule is
  // nonzero, otherwise into windows.
  for (const WindowRecord* window : partition.Windows) {
    const uint64_t key = KeyOf(window->ScheduleIdentifier, window->SubScheduleIdentifier);
    (window->IsSharedSchedule != 0 ? index.links : index.windows)[key].push_back({window, &partition});
  }
}

std::vector<int32_t> CoresOfWindow(const TranslationContext& ctx, const ModuleScheduleRecord& record,
                                   const WindowRecord& window, const PartitionRecord& partition) {
  // Without multiple-core support, every window is on core 0.
  if (ctx.settings.MultiCore == 0) return {0};
  // The NULLPartition (index -1) takes its cores from the window's own Core. Other partitions take
  // them from their entry in this record, and occupy no core when the entry is missing or gives
  // none.
  if (partition.PartitionIndex == -1) return CoresOf(window.Core, ctx.settings.NumberOfCores);
  const PartitionScheduleEntry* entry = EntryOf(record, partition);
  return entry != nullptr && entry->CoreGiven ? CoresOf(entry->Core, ctx.settings.NumberOfCores)
                                              : std::vector<int32_t>{};
}

CheckedSchedule CheckPart(TranslationContext& ctx, const Index& index, const ModuleScheduleRecord& schedule,
                          const ModuleScheduleRecord& record) {
  CheckedSchedule part;
  part.record = &record;
  // frame_known is false when the major frame text does not convert to an exact time; frame is
  // then not used.
  part.frame_known = ExactSecondsToNanoseconds(record.MajorFrameSeconds, &part.frame);
  // When a module schedule is checked as itself, its windows sit under sub-schedule 0. A
  // sub-schedule's windows sit under its own identifier within the module schedule's identifier.
  const uint64_t key = KeyOf(schedule.ScheduleIdentifier, &record == &schedule ? 0 : record.ScheduleIdentifier);
  const auto found = index.windows.find(key);
  if (found != index.windows.end()) {
    for (const Owned& owned : found->second) {
      CheckedWindow checked;
      checked.window = owned.first;
      checked.partition = owned.second;
      // timed holds only when both texts convert. Because && short-circuits, duration stays
      // unconverted when start fails.
      checked.timed = ExactSecondsToNanoseconds(owned.first->WindowStartSeconds, &checked.start) &&
                      ExactSecondsToNanoseconds(owned.first->WindowDurationSeconds, &checked.duration);
      checked.cores = CoresOfWindow(ctx, record, *owned.first, *owned.second);
      part.windows.push_back(std::move(checked));
    }
    // The index lists windows partition by partition, so they are sorted back into reading order.
    std::sort(part.windows.begin(), part.windows.end(), [](const CheckedWindow& a, const CheckedWindow& b) {
      return a.window->Spot.Order < b.window->Spot.Order;
    });
  }
  const auto linked = index.links.find(key);
  if (linked != index.links.end()) {
    for (const Owned& owned : linked->second) {
      const PartitionRecord* shared =
          FindPartitionByIdentifier(ctx.model.partitions, owned.first->SharedPartitionIdentifier);
      // A link whose shared identifier names no partition is dropped.
      if (shared != nullptr) part.links.push_back({owned.second, shared});
    }
  }
  return part;
}

}  // namespace

std::vector<CheckedModuleSchedule> GatherScheduleWindows(TranslationContext& ctx) {
  Index index;
  for (const PartitionRecord& partition : ctx.model.partitions.Partitions) IndexPartition(index, partition);
  // The NULLPartition is indexed too, so its windows take part in every check.
  IndexPartition(index, ctx.model.schedules.NULLPartition);

  std::vector<const ModuleScheduleRecord*> schedules;
  for (const ModuleScheduleRecord& schedule : ctx.model.schedules.ModuleSchedules) schedules.push_back(&schedule);
  // The initial schedule heads the model's list; findings follow the input.
  std::sort(schedules.begin(), schedules.end(),
            [](const ModuleScheduleRecord* a, const ModuleScheduleRecord* b) { return a->Spot.Order < b->Spot.Order; });

  std::vector<CheckedModuleSchedule> checked;
  for (const ModuleScheduleRecord* schedule : schedules) {
    CheckedModuleSchedule& module = checked.emplace_back();
    module.schedule = schedule;
    if (ctx.settings.MultiCore == 0) {
      module.parts.push_back(CheckPart(ctx, index, *schedule, *schedule));
    } else {
      for (const ModuleScheduleRecord& sub : schedule->SubSchedules) {
        module.parts.push_back(CheckPart(ctx, index, *schedule, sub));
      }
    }
  }
  return checked;
}

const PartitionScheduleEntry* EntryOf(const ModuleScheduleRecord& record, const PartitionRecord& partition) {
  // The kernel partition always uses KernelEntry, whatever its index.
  if (partition.KernelPartition != 0) return &record.KernelEntry;
  const int32_t index = partition.PartitionIndex;
  // PartitionIndex counts from 1, so index 3 gives PartitionEntries[2]. An index of 0, a negative
  // one (such as the NULLPartition's) or one past the list gives null.
  if (index < 1 || static_cast<size_t>(index) > record.PartitionEntries.size()) return nullptr;
  return &record.PartitionEntries[static_cast<size_t>(index) - 1];
}

std::string PartitionNameOf(const PartitionRecord& partition) {
  return partition.PartitionIndex == -1 ? std::string("NULLPartition") : partition.LookupName();
}

std::string LineReference(const TranslationContext& ctx, const SourceSpot& spot, const SourceSpot& reported_at) {
  std::string text = Format("line %d", spot.Line);
  const std::vector<std::string>& files = ctx.reader.OpenedFiles;
  // The file is named only when the spot lies in a different file from reported_at and its index
  // is within the opened files.
  if (spot.FileIndex != reported_at.FileIndex && spot.FileIndex >= 0 &&
      static_cast<size_t>(spot.FileIndex) < files.size()) {
    text += " of " + files[static_cast<size_t>(spot.FileIndex)];
  }
  return text;
}

}  // namespace cfgxlate
