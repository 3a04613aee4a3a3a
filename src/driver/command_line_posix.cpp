// POSIX hands the arguments over as the bytes typed.
#include "driver/command_line.h"

namespace cfgxlate {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace cfgxlate
