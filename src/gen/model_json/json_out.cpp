#include "gen/model_json/json_out.h"

#include "sarif/json_writer.h"

namespace cfgxlate {

void JsonOut::String(std::string_view text) {
  // Most texts are plain ASCII names and go across as they are.
  bool plain = true;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  }
  if (!plain) {
    std::string escaped;
    AppendJsonString(escaped, text);
    Literal(escaped);
    return;
  }
  char* p = Value(text.size() + 2);
  *p++ = '"';
  std::memcpy(p, text.data(), text.size());
  p += text.size();
  *p++ = '"';
  text_.Commit(p);
}

void JsonOut::HexString(uint64_t magnitude, bool negative) {
  char* p = Value(22);
  *p++ = '"';
  if (negative) *p++ = '-';
  *p++ = '0';
  *p++ = 'x';
  p = std::to_chars(p, p + 16, magnitude, 16).ptr;
  *p++ = '"';
  text_.Commit(p);
}

void JsonOut::Open(char bracket) {
  char* p = Value(1);
  *p = bracket;
  text_.Commit(p + 1);
  ++depth_;
  first_ = true;
}

void JsonOut::Close(char bracket) {
  --depth_;
  if (first_) {
    // Empty: "{}" or "[]" on the line it opened on.
    text_ += bracket;
  } else {
    // The closing line: a new line and the opening line's indentation (the
    // document's own closing brace too, at none).
    const size_t length = 1 + 2 * depth_;
    char* p = text_.Reserve(length + 1);
    std::memcpy(p, kBreak + 1, length);
    p[length] = bracket;
    text_.Commit(p + length + 1);
  }
  first_ = false;
  // The document ends with a new line.
  if (depth_ == 0) text_ += '\n';
}

}  // namespace cfgxlate
