// POSIX streams are already bytes.
#include "util/console.h"

namespace cfgxlate {

StdConsole::StdConsole() = default;

}  // namespace cfgxlate
