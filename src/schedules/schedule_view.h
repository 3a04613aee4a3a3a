// How every reader of the schedules sees them: the key that ties windows to
// their module schedule and sub-schedule, a partition's settings in one of
// them, and the Core text a window's cores come from. The check, the
// picture, the integrate file and the schedule tables read the model
// through these, so that each question has one answer.
#pragma once

#include <cstdint>
#include <string>

#include "model/schedules.h"
#include "model/settings.h"

namespace cfgxlate {

// A (ScheduleIdentifier, SubScheduleIdentifier) pair as one hash key;
// without multiple-core support the sub-schedule identifier is 0.
using ScheduleKey = uint64_t;

ScheduleKey KeyOf(int32_t schedule_identifier, int32_t sub_schedule_identifier);
ScheduleKey KeyOf(const WindowRecord& window);
// The key of a module schedule's own windows, or of a sub-schedule's.
ScheduleKey KeyOf(const ModuleScheduleRecord& record);

// The settings of `partition` in `record`: the kernel entry for the kernel
// partition, else the entry at PartitionIndex - 1; null when there is none
// (a partition defined after the schedule, or the NULLPartition).
const PartitionScheduleEntry* EntryOf(const ModuleScheduleRecord& record, const PartitionRecord& partition);

// The record that keeps the values which must agree across the
// sub-schedules of a module schedule: the schedule itself, or with
// multiple-core support its first sub-schedule (null when it has none).
const ModuleScheduleRecord* SettingsRecordOf(const ModuleSettings& settings, const ModuleScheduleRecord& schedule);

// A partition's period and duration in a module schedule, as the translator
// converts the seconds (the module schedule table's values): the kernel's
// are kept on the module schedule itself, the others' on its settings
// record. `given` is false when that record has no entry for the partition.
struct ConvertedPeriod {
  bool given = false;
  int64_t period_ns = 0;    // 0 when out of range
  int64_t duration_ns = 0;  // 0 when out of range
};
ConvertedPeriod ConvertedPeriodOf(const ModuleSettings& settings, const ModuleScheduleRecord& schedule,
                                  const PartitionRecord& partition);

// The Core text a window's cores come from: the NULLPartition window's own,
// else its partition's in the (sub-)schedule `record` that holds the window;
// "0" without multiple-core support; empty when the partition has none there.
const std::string& CoreTextOf(const ModuleSettings& settings, const ModuleScheduleRecord* record,
                              const WindowRecord& window, const PartitionRecord& partition);

}  // namespace cfgxlate
