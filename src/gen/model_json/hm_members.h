// The model's "health_monitoring": the module table, the multi-partition
// tables and the partition tables, each entry as resolved, indexed by
// error identifier.
#pragma once

#include "gen/model_json/model_writer.h"

namespace cfgxlate {

void WriteHealthMonitoring(ModelWriter& w);

}  // namespace cfgxlate
