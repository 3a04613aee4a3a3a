// The model's "partitions": each partition in definition order with its
// attributes in effect, the numbers the generators gave it, and its objects.
#pragma once

#include "gen/model_json/model_writer.h"

namespace cfgxlate {

void WritePartitions(ModelWriter& w);

}  // namespace cfgxlate
