#include "driver/sarif_request.h"

#include "driver/long_options.h"
#include "driver/options.h"
#include "model/settings.h"

namespace cfgxlate {

std::string RequestedSarifFile(int argc, const char* const* argv) {
  // The long options go through their own decoding, into settings of the
  // scan's own; a switch's value is stepped over as decoding takes it, so
  // that "-o --sarif" names no log. Where decoding would stop, the scan goes on.
  ModuleSettings seen;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') continue;
    if (arg[1] == '-') {
      DecodeLongOption(seen, argc, argv, &i);
      continue;
    }
    const SwitchValue place = ValueOfSwitch(arg);
    if (place.takes_value && place.attached == nullptr) ++i;
  }
  return seen.SarifFileName;
}

}  // namespace cfgxlate
