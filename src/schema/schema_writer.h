// The XML Schema 1.0 document of the configuration dialect, written from the
// reader's vocabulary, the handlers' child tables and the value types.
#pragma once

#include <string>

namespace cfgxlate {

std::string SchemaText();

}  // namespace cfgxlate
