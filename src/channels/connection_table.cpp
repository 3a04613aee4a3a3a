/*
 * Reads the Channel children of a connection table until either spelling of its end tag, warning
 * on any other line and stopping early when a channel reports that the input ended.
 */
#include "channels/connection_table.h"

#include "channels/channel.h"
#include "core/diagnostics.h"
#include "reader/tag_reader.h"
#include "util/text.h"

namespace cfgxlate {

void ReadConnectionTable(TranslationContext& ctx, const char*) {
  TagLine line;
  while (NextTagLine(ctx, line)) {
    if (StartsWith(line, "</Connection_Table") || StartsWith(line, "</ConnectionTable")) return;
    if (BeginsWithSpelling(line, ListOf(kChannelSpellings))) {
      if (!ReadChannel(ctx, line.c_str())) return;
    } else {
      Warning(ctx, "Unexpected Connection_Table XML tag line:", line.c_str());
    }
  }
}

}  // namespace cfgxlate
