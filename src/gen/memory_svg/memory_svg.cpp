/*
 * Renders the memory map into one string, then writes it whole through the context's file system;
 * a failed write is reported through FatalError with the file name.
 */
#include "gen/memory_svg/memory_svg.h"

#include "core/diagnostics.h"
#include "gen/memory_svg/memory_picture.h"

namespace cfgxlate {

void WriteMemorySvg(TranslationContext& ctx, const std::vector<Placement>& placements, const MemoryFindings& findings) {
  const std::string& name = ctx.settings.MemorySvgFileName;
  const std::string text = RenderMemorySvg(ctx, placements, findings);
  if (!ctx.fs.WriteFile(name, text)) FatalError(ctx, "Unable to open file:", name.c_str());
}

}  // namespace cfgxlate
