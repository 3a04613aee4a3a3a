// The phrases that several schedule rules' texts share. The other tag's
// "(line N)" is the checks' own (checks/other_tag.h).
#pragma once

#include <string>

#include "schedules/window_index.h"

namespace cfgxlate {

// The name texts give a partition: the user's name, or NULLPartition.
std::string PartitionNameOf(const PartitionRecord& partition);

// "window of Alpha from 0 ms to 5 ms".
std::string WindowFromTo(const IndexedWindow& window);

// "The window of Alpha from 0 ms to 5 ms": a window as the other tag a
// finding names.
std::string OtherWindow(const IndexedWindow& window);

}  // namespace cfgxlate
