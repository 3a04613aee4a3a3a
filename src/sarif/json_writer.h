// A small writer of indented JSON text: members and elements are written in
// the order given, so the same calls always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cfgxlate {

// `text` as a JSON string with its quotes. Bytes that are not UTF-8 become
// U+FFFD, so the result is always valid UTF-8 whatever the input held.
void AppendJsonString(std::string& out, std::string_view text);

class JsonWriter {
 public:
  // Inside an object each value follows a Key; inside an array it does not.
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);
  void String(std::string_view text);
  void Number(int64_t value);
  void Boolean(bool value);

  // The text written since the last call, ending in a newline once the
  // outermost value closed. The writer goes on where it stopped.
  std::string TakeText() {
    std::string text = std::move(out_);
    out_.clear();
    return text;
  }

 private:
  void BeforeValue();
  void Close(char bracket);

  std::string out_;
  // Per open object or array: whether it has a member yet.
  std::vector<bool> has_member_;
  bool after_key_ = false;
};

}  // namespace cfgxlate
