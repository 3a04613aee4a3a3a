// The cfgxlate command.
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/crash_handler.h"
#include "driver/translator.h"
#include "util/console.h"
#include "util/file_system.h"

// Runs the translator on the arguments that CommandLineArguments returns, rebuilt as a
// null-terminated pointer array that stays valid because `arguments` outlives the call. The crash
// handler is installed first, and RunTranslator's status becomes the exit code.
int main(int argc, char** argv) {
  cfgxlate::InstallCrashHandler();
  const std::vector<std::string> arguments = cfgxlate::CommandLineArguments(argc, argv);
  std::vector<const char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  pointers.push_back(nullptr);
  cfgxlate::RealFileSystem file_system;
  cfgxlate::StdConsole console;
  return cfgxlate::RunTranslator(static_cast<int>(arguments.size()), pointers.data(), file_system, console,
                                 cfgxlate::WatchContextForCrash);
}
