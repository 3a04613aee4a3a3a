// The rule ids of the documented messages, pinned in a table, so that logs
// keep their rule ids when a message's wording is edited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cfgxlate {

// A documented message (its text as written in the source, without
// attribute or details) and the rule id the log files it under.
struct PinnedRuleId {
  const char* Id;
  const char* Message;
};

// The table, and the id pinned for one message (null for any other text).
const std::vector<PinnedRuleId>& PinnedRuleIds();
const char* PinnedIdOf(std::string_view message);

// Lower case, the words joined with "-", every character other than a
// letter or a digit dropped: "Port already used in channel specification."
// gives "port-already-used-in-channel-specification". How the pinned ids
// were made, and the id of a text that has none pinned.
std::string RuleIdFromMessage(std::string_view message);

}  // namespace cfgxlate
