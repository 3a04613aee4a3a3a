// Rule identifiers of the documented messages, derived from their text so
// that they stay the same from run to run and from version to version.
#pragma once

#include <string>
#include <string_view>

namespace cfgxlate {

// Lower case, the words joined with "-", every character other than a
// letter or a digit dropped: "Port already used in channel specification."
// gives "port-already-used-in-channel-specification".
std::string RuleIdFromMessage(std::string_view message);

}  // namespace cfgxlate
