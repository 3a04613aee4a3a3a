// The command-line arguments as UTF-8 texts, the form every file name has
// inside the translator.
#pragma once

#include <string>
#include <vector>

namespace cfgxlate {

// command_line_posix.cpp or command_line_win32.cpp, as the build picks.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace cfgxlate
