// --model-json: the resolved configuration and a manifest of the run as one
// JSON document, written after every other output of a successful run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"
#include "gen/model_json/memory_members.h"
#include "schedules/window_index.h"

namespace cfgxlate {

// The layout of the document; a change of layout changes it.
constexpr int kModelJsonFormat = 1;

// What the driver knows of the run.
struct ModelRun {
  std::string version_text;            // as --version prints it, without its new line
  std::vector<std::string> arguments;  // after the program name
  int32_t first_kernel_object = 0;     // NextKernelObject as the object tables began
  std::vector<Placement> placements;   // as the memory check gathers them
};

// Writes ctx.settings.ModelJsonFileName, under the name as given.
void WriteModelJson(TranslationContext& ctx, const ScheduleIndex& schedules, const ModelRun& run);

}  // namespace cfgxlate
