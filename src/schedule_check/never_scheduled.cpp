/*
 * Reports each partition in the run's index, other than the kernel partition, whose Windows list
 * is empty, at the partition's definition spot.
 */
#include "schedule_check/never_scheduled.h"

#include "util/text.h"

namespace cfgxlate {

void CheckNeverScheduled(const TranslationContext&, const ScheduleIndex& run, ScheduleSink& found) {
  for (const PartitionRecord* partition : run.partitions) {
    // Windows holds its time windows and its Shared_Schedule links alike.
    if (partition->KernelPartition != 0 || !partition->Windows.empty()) continue;
    const std::string text = "partition " + partition->PartitionName +
                             Format(" (identifier %d) has no window, of its own or shared, in any module schedule",
                                    partition->PartitionIdentifier);
    found.Add(partition->Spot, text);
  }
}

}  // namespace cfgxlate
