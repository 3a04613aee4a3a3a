/*
 * StdConsole writes text to the process's standard streams unchanged. Error text is flushed at
 * once; output is flushed only when FlushOut is called.
 */
#include "util/console.h"

#include <cstdio>

#include "util/host_files.h"

namespace cfgxlate {

StdConsole::StdConsole() { SetStandardStreamsToBytes(); }

void StdConsole::Out(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void StdConsole::Err(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void StdConsole::FlushOut() { std::fflush(stdout); }

}  // namespace cfgxlate
