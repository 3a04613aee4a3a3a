/*
 * Builds the parenthesised place of a finding's other tag, with the file shown only when needed.
 */
#include "checks/other_tag.h"

#include <vector>

#include "util/text.h"

namespace cfgxlate {

std::string OtherTagReference(const TranslationContext& ctx, const SourceSpot& other, const SourceSpot& reported_at) {
  std::string text = Format("(line %d", other.Line);
  const std::vector<std::string>& files = ctx.reader.OpenedFiles;
  // The file is added only when it differs from the reported tag's and its index is in range;
  // otherwise only the line shows.
  if (other.FileIndex != reported_at.FileIndex && other.FileIndex >= 0 &&
      static_cast<size_t>(other.FileIndex) < files.size()) {
    text += " of " + files[static_cast<size_t>(other.FileIndex)];
  }
  return text + ")";
}

}  // namespace cfgxlate
