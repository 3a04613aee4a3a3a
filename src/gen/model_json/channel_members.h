// The model's "channels": every channel in reading order (the private
// channel of a POSIX partition where that partition was read), with its
// transfer mode and its ends.
#pragma once

#include "gen/model_json/model_writer.h"

namespace cfgxlate {

void WriteChannels(ModelWriter& w);

}  // namespace cfgxlate
