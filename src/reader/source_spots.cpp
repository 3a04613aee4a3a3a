/*
 * Spots carry the reader's current line and file; each takes the next SpotsTaken count, ordering
 * spots by when they were taken.
 */
#include "reader/source_spots.h"

namespace cfgxlate {

SourceSpot SpotOfTag(TranslationContext& ctx, const char* tag_line) {
  ReaderState& r = ctx.reader;
  SourceSpot spot;
  spot.Line = r.LineNumber;
  spot.FileIndex = r.FileIndex;
  spot.Order = r.SpotsTaken++;
  spot.TagLine = tag_line;
  return spot;
}

SourceLine LineOfTag(const TranslationContext& ctx) { return SourceLine{ctx.reader.LineNumber, ctx.reader.FileIndex}; }

}  // namespace cfgxlate
