/*
 * Builds a bar's hover text line by line: the name, kind and partition, then the address space and
 * range, the size in hex and in readable units, and the file and line the placement was read at.
 */
#include "gen/memory_svg/memory_tooltip.h"

#include "gen/memory_svg/memory_axis.h"
#include "memory_check/memory_phrases.h"
#include "util/text.h"

namespace cfgxlate {

std::string PlacementTooltip(const TranslationContext& ctx, const Placement& p) {
  std::string text = PlacementName(p) + "\nkind: " + KindName(p.kind) + ", partition: " + p.partition->LookupName();
  text += p.physical ? "\nphysical " : "\nvirtual ";
  // A wrapping placement is shown by its first address and "and up" instead of a range.
  text += p.Wraps() ? Format("0x%llx and up", static_cast<unsigned long long>(p.first)) : HexRange(p.first, p.Last());
  text += Format("\nsize 0x%llx (", static_cast<unsigned long long>(p.length)) +
          ByteCount(static_cast<long double>(p.length)) + ")";
  const std::vector<std::string>& files = ctx.reader.OpenedFiles;
  const int32_t file = p.spot->FileIndex;
  // A file index outside the opened files falls back to the main XML file's name.
  const std::string& name = file >= 0 && static_cast<size_t>(file) < files.size() ? files[static_cast<size_t>(file)]
                                                                                  : ctx.settings.XmlFileName;
  return text + Format("\n%s:%d", name.c_str(), p.spot->Line);
}

}  // namespace cfgxlate
