/*
 * Builds a rule identifier from a message: it keeps only ASCII letters and digits, lowers
 * capitals, and puts one "-" wherever whitespace separated two kept runs.
 */
#include "sarif/rule_ids.h"

namespace cfgxlate {

std::string RuleIdFromMessage(std::string_view message) {
  std::string id;
  bool word_ended = false;
  for (char ch : message) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      word_ended = true;
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      // Punctuation does not end a word, so "can't go" gives "cant-go". Whitespace before the
      // first kept character adds no dash, because id is still empty.
      if (word_ended && !id.empty()) id += '-';
      word_ended = false;
      id += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  // A message of punctuation alone still needs an identifier.
  return id.empty() ? "message" : id;
}

}  // namespace cfgxlate
