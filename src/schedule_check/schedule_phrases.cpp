/*
 * Builds the text pieces the rules' messages share, naming partitions and windows with times given
 * as exact milliseconds.
 */
#include "schedule_check/schedule_phrases.h"

#include "schedules/exact_times.h"

namespace cfgxlate {

std::string PartitionNameOf(const PartitionRecord& partition) {
  // A PartitionIndex of -1 marks the NULLPartition, which has no name to look up.
  return partition.PartitionIndex == -1 ? std::string("NULLPartition") : partition.LookupName();
}

std::string WindowFromTo(const IndexedWindow& window) {
  return "window of " + PartitionNameOf(*window.partition) + " from " +
         ExactMilliseconds(static_cast<uint64_t>(window.start)) + " ms to " + ExactMilliseconds(window.End()) + " ms";
}

std::string OtherWindow(const IndexedWindow& window) { return "The " + WindowFromTo(window); }

}  // namespace cfgxlate
