// Reports an interrupt or a crash with the current input line, removes the
// temporaries of unfinished outputs and the integrate file in progress, and
// ends the process with status 1, the same on every host (crash_host.h
// catches them).
#pragma once

#include "core/context.h"

namespace cfgxlate {

void InstallCrashHandler();

// The context whose line number and tag line a report shows (null: none).
void WatchContextForCrash(const TranslationContext* ctx);

}  // namespace cfgxlate
