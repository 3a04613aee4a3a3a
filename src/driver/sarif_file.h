// The SARIF log of --sarif: what CI systems read to annotate the lines a
// run reported on.
#pragma once

#include "core/context.h"

namespace cfgxlate {

// Writes the log of everything the run reported to the --sarif name as
// given, after the run ended with `status`. Returns the run's status: 1 when
// the log cannot be written ("Unable to open file:" with the name).
int WriteSarifFile(TranslationContext& ctx, int argc, const char* const* argv, int status);

}  // namespace cfgxlate
