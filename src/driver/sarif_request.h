// Where --sarif asks the log to go, found before the command line is
// decoded: a run that stops while decoding (a usage error, a bad -b value)
// is the run a CI job most needs the log of.
#pragma once

#include <string>

namespace cfgxlate {

// The name of the last "--sarif FILE" or "--sarif=FILE" among argv[1..argc-1],
// each argument read as decoding reads it (the value of a switch is no
// option), but past any error; empty when none names a file.
std::string RequestedSarifFile(int argc, const char* const* argv);

}  // namespace cfgxlate
