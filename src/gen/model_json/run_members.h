// The members of the model that describe the run itself: the tool, the
// command line, the files read and written, and the settings in effect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/model_json/model_writer.h"

namespace cfgxlate {

// "tool", "arguments", "inputs" and "outputs".
void WriteRunMembers(ModelWriter& w, const std::string& version_text, const std::vector<std::string>& arguments);

// "settings": what the switches and the module element decided;
// `first_kernel_object` is NextKernelObject as the object tables began.
void WriteSettings(ModelWriter& w, int32_t first_kernel_object);

}  // namespace cfgxlate
