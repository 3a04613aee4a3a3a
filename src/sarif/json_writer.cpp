/*
 * Writes indented JSON into a string buffer. Every call that writes a value first runs
 * BeforeValue, which adds the comma, newline and indent a new member needs. has_member_ holds one
 * flag per open object or array, and its size is the nesting depth. Key sets after_key_ so that
 * the value following it stays on the key's line. Close pops the flag and puts the closing bracket
 * on its own line only when the container had members, so an empty one comes out as {} or [].
 */
#include "sarif/json_writer.h"

#include "util/text.h"

namespace cfgxlate {

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // A length of 0 leads to the branch that replaces just this one byte with U+FFFD, and
      // scanning resumes at the next byte. A valid sequence is copied as it stands, with no
      // escaping.
      const size_t length = Utf8SequenceLength(text, i);
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text, i, length);
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // At the top level there is nothing to separate or indent, so a root value starts at the very
  // beginning of the text.
  if (!has_member_.empty()) {
    if (has_member_.back()) out_ += ',';
    has_member_.back() = true;
    out_ += '\n';
    // The indent is two spaces per open level. A member of an object inside an array gets four
    // spaces.
    out_.append(2 * has_member_.size(), ' ');
  }
}

void JsonWriter::Close(char bracket) {
  const bool had_member = has_member_.back();
  has_member_.pop_back();
  if (had_member) {
    out_ += '\n';
    out_.append(2 * has_member_.size(), ' ');
  }
  out_ += bracket;
  // Closing the outermost value ends the text with a newline, which is what TakeText promises.
  if (has_member_.empty()) out_ += '\n';
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  has_member_.push_back(false);
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  has_member_.push_back(false);
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendJsonString(out_, name);
  out_ += ": ";
  after_key_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(out_, text);
}

void JsonWriter::Number(int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Boolean(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

}  // namespace cfgxlate
