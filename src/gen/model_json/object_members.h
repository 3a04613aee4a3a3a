// The objects a partition owns, kind by kind: processes, tasks,
// semaphores, IO devices, clocks, links, ports, connections, memory
// regions and health-monitoring links, each with its attributes in effect.
#pragma once

#include "gen/model_json/model_writer.h"
#include "model/partitions.h"

namespace cfgxlate {

void WritePartitionObjects(ModelWriter& w, const PartitionRecord& partition);

}  // namespace cfgxlate
