#include "driver/sarif_request.h"

#include <cstring>

namespace cfgxlate {

std::string RequestedSarifFile(int argc, const char* const* argv) {
  std::string name;
  for (int i = 1; i < argc; ++i) {
    const char* value = nullptr;
    if (std::strcmp(argv[i], "--sarif") == 0 && i + 1 < argc) {
      value = argv[++i];
    } else if (std::strncmp(argv[i], "--sarif=", 8) == 0) {
      value = argv[i] + 8;
    }
    // An empty name is a usage error, and names no file.
    if (value != nullptr && *value != '\0') name = value;
  }
  return name;
}

}  // namespace cfgxlate
