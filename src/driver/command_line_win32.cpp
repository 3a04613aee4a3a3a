// The narrow arguments of a Windows program are in the system's code page
// and lose what it cannot show; the wide ones are complete.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "driver/command_line.h"
#include "util/wide_text_win32.h"

namespace cfgxlate {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace cfgxlate
