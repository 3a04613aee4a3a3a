// The ports, connections and memory regions of a partition in the model.
#pragma once

#include "gen/model_json/model_writer.h"
#include "model/partitions.h"

namespace cfgxlate {

void WriteSamplingPorts(ModelWriter& w, const PartitionRecord& partition);
void WriteQueuingPorts(ModelWriter& w, const PartitionRecord& partition);
void WriteConnections(ModelWriter& w, const PartitionRecord& partition);
void WriteMemoryRegions(ModelWriter& w, const PartitionRecord& partition);

}  // namespace cfgxlate
