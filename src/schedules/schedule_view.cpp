/*
 * Lookups over the parsed schedule model. They pack schedule and sub-schedule identifiers into
 * keys, find a partition's entry in a record, and pick which record holds per-partition settings
 * in each mode. They also convert the stored seconds to nanoseconds and choose the core text for a
 * window.
 */
#include "schedules/schedule_view.h"

#include "schedules/schedule_times.h"

namespace cfgxlate {

// The schedule identifier goes in the high 32 bits and the sub-schedule identifier in the low 32.
// Casting through uint32_t stops a negative value from sign-extending. KeyOf(5, 2) is
// 0x0000000500000002.
ScheduleKey KeyOf(int32_t schedule_identifier, int32_t sub_schedule_identifier) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(schedule_identifier)) << 32) |
         static_cast<uint32_t>(sub_schedule_identifier);
}

ScheduleKey KeyOf(const WindowRecord& window) { return KeyOf(window.ScheduleIdentifier, window.SubScheduleIdentifier); }

ScheduleKey KeyOf(const ModuleScheduleRecord& record) {
  // A module schedule uses sub-schedule 0; a sub-schedule uses its parent's identifier.
  if (record.Parent == nullptr) return KeyOf(record.ScheduleIdentifier, 0);
  return KeyOf(record.Parent->ScheduleIdentifier, record.ScheduleIdentifier);
}

const PartitionScheduleEntry* EntryOf(const ModuleScheduleRecord& record, const PartitionRecord& partition) {
  if (partition.KernelPartition != 0) return &record.KernelEntry;
  const int32_t index = partition.PartitionIndex;
  // PartitionIndex counts from 1, so -1 (the NULLPartition), 0, or an index past the entries gives
  // null.
  if (index < 1 || static_cast<size_t>(index) > record.PartitionEntries.size()) return nullptr;
  return &record.PartitionEntries[static_cast<size_t>(index) - 1];
}

const ModuleScheduleRecord* SettingsRecordOf(const ModuleSettings& settings, const ModuleScheduleRecord& schedule) {
  if (settings.MultiCore == 0) return &schedule;
  // With MultiCore, the first sub-schedule holds the settings, which is where ReadTime keeps them.
  // A schedule with no sub-schedules gives null.
  return schedule.SubSchedules.empty() ? nullptr : &schedule.SubSchedules.front();
}

ConvertedPeriod ConvertedPeriodOf(const ModuleSettings& settings, const ModuleScheduleRecord& schedule,
                                  const PartitionRecord& partition) {
  // Kernel partitions read the module schedule's own KernelEntry in both modes.
  const ModuleScheduleRecord* record =
      partition.KernelPartition != 0 ? &schedule : SettingsRecordOf(settings, schedule);
  const PartitionScheduleEntry* entry = record != nullptr ? EntryOf(*record, partition) : nullptr;
  ConvertedPeriod times;
  if (entry == nullptr) return times;
  times.given = true;
  // Out-of-range times were refused when read.
  if (!SecondsToNanoseconds(entry->PeriodSeconds, &times.period_ns)) times.period_ns = 0;
  if (!SecondsToNanoseconds(entry->DurationSeconds, &times.duration_ns)) times.duration_ns = 0;
  return times;
}

const std::string& CoreTextOf(const ModuleSettings& settings, const ModuleScheduleRecord* record,
                              const WindowRecord& window, const PartitionRecord& partition) {
  static const std::string kCoreZero = "0";
  static const std::string kNone;
  if (settings.MultiCore == 0) return kCoreZero;
  if (partition.PartitionIndex == -1) return window.Core;  // the NULLPartition
  const PartitionScheduleEntry* entry = record != nullptr ? EntryOf(*record, partition) : nullptr;
  // Without MultiCore every window is on "0". An entry without CoreGiven gives the empty string.
  return entry != nullptr && entry->CoreGiven ? entry->Core : kNone;
}

}  // namespace cfgxlate
