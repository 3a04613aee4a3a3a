// Windows opens the standard streams in text mode, which would write every
// "\n" as "\r\n"; messages and the verbose dump must be the same bytes as on
// any other host.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "util/console.h"

namespace cfgxlate {

StdConsole::StdConsole() {
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace cfgxlate
