/*
 * Reports each partition whose entry in a schedule with a readable frame has a positive period
 * that does not divide the frame, at the entry's first spot.
 */
#include "schedule_check/frame_not_multiple.h"

#include "schedule_check/schedule_phrases.h"
#include "schedules/exact_times.h"

namespace cfgxlate {

void CheckFrameNotMultiple(const TranslationContext& ctx, const CheckedSchedule& part, ScheduleSink& found) {
  if (!part.frame_known) return;
  for (const PartitionRecord& partition : ctx.model.partitions.Partitions) {
    const PartitionScheduleEntry* entry = EntryOf(*part.record, partition);
    // Entries with no given spot or a non-positive period are skipped, which also keeps the modulo
    // below from dividing by zero.
    if (entry == nullptr || !entry->FirstSpot.Given() || entry->ExactPeriodNs <= 0) continue;
    // A 100 ms frame with a 30 ms period leaves 10 and is reported; a 25 ms period divides it and
    // passes.
    if (part.frame % entry->ExactPeriodNs == 0) continue;
    const std::string text = "major frame of " + ExactMilliseconds(static_cast<uint64_t>(part.frame)) +
                             " ms is not a whole multiple of the period of " + PartitionNameOf(partition) + " (" +
                             ExactMilliseconds(static_cast<uint64_t>(entry->ExactPeriodNs)) + " ms)";
    found.Add(entry->FirstSpot, text);
  }
}

}  // namespace cfgxlate
