#include "schedule_check/never_scheduled.h"

#include "util/text.h"

namespace cfgxlate {

void CheckNeverScheduled(const TranslationContext& ctx, ScheduleFindings& findings) {
  for (const PartitionRecord& partition : ctx.model.partitions.Partitions) {
    // Windows holds its time windows and its Shared_Schedule links alike.
    if (partition.KernelPartition != 0 || !partition.Windows.empty()) continue;
    const std::string text = "partition " + partition.PartitionName +
                             Format(" (identifier %d) has no window, of its own or shared, in any module schedule",
                                    partition.PartitionIdentifier);
    findings.push_back({ScheduleRule::NeverScheduled, &partition.Spot, text, {nullptr, nullptr}});
  }
}

}  // namespace cfgxlate
