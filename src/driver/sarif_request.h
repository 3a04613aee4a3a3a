// Where --sarif asks the log to go, found before the command line is
// decoded: a run that stops while decoding (a usage error, a bad -b value)
// is the run a CI job most needs the log of.
#pragma once

#include <string>

namespace cfgxlate {

// The name of the last "--sarif FILE" or "--sarif=FILE" among argv[1..argc-1],
// by a plain look at each argument; empty when none names a file.
std::string RequestedSarifFile(int argc, const char* const* argv);

}  // namespace cfgxlate
