// JSON written straight into a generated file, with two blanks of
// indentation per level and one member or element per line, in the order
// the calls give. A model holds millions of lines, so each member is put
// together in room reserved once, with no allocation on the way.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "gen/output_file.h"

namespace cfgxlate {

// 2^53: integers beyond it in magnitude are written as "0x..." strings,
// which every JSON reader keeps exact.
constexpr uint64_t kLargestExactJsonInteger = uint64_t{1} << 53;

class JsonOut {
 public:
  explicit JsonOut(OutputStream& out) : out_(out), text_(out.text) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // A member's name; its value follows.
  void Key(std::string_view name) {
    char* p = Separator(name.size() + 4);
    *p++ = '"';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    std::memcpy(p, "\": ", 3);
    text_.Commit(p + 3);
    after_key_ = true;
  }

  void Integer(int64_t value) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude > kLargestExactJsonInteger) {
      HexString(magnitude, value < 0);
      return;
    }
    char* p = Value(24);
    text_.Commit(std::to_chars(p, p + 24, value).ptr);
  }
  // "0x" and lower-case hex digits, as a string: addresses and lengths.
  void Hex(uint64_t value) { HexString(value, false); }
  void Boolean(bool value) { Literal(value ? std::string_view("true") : std::string_view("false")); }
  void Null() { Literal("null"); }
  // A text, escaped; bytes that are not UTF-8 become U+FFFD.
  void String(std::string_view text);
  // A text already written as a JSON string, quotes included.
  void Quoted(std::string_view json) { Literal(json); }

  // Unsigned 64-bit values: a number up to 2^53, else a "0x..." string.
  void Unsigned(uint64_t value) {
    if (value > kLargestExactJsonInteger) {
      HexString(value, false);
    } else {
      Integer(static_cast<int64_t>(value));
    }
  }

  template <typename T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Put(value);
  }
  void HexMember(std::string_view name, uint64_t value) {
    Key(name);
    Hex(value);
  }
  void NullMember(std::string_view name) {
    Key(name);
    Null();
  }

  // Hands what has gathered to the file now and then.
  void Flush() { out_.Flush(); }

 private:
  void Put(int32_t value) { Integer(value); }
  void Put(int64_t value) { Integer(value); }
  void Put(uint32_t value) { Integer(value); }
  void Put(uint64_t value) { Unsigned(value); }
  void Put(bool value) { Boolean(value); }
  void Put(const char* text) { String(text); }
  void Put(const std::string& text) { String(text); }
  void Put(std::string_view text) { String(text); }

  // Room for a value of up to `size` bytes at its place: after its key, or
  // as an array's next element.
  char* Value(size_t size) {
    if (after_key_) {
      after_key_ = false;
      return text_.Reserve(size);
    }
    return Separator(size);
  }
  // The comma after the previous member, if any, a new line and the
  // indentation (the model nests far less than 30 levels), and room for
  // `size` more bytes after them.
  char* Separator(size_t size) {
    if (depth_ == 0) return text_.Reserve(size);  // the document's first line
    const size_t skip = first_ ? 1 : 0;
    const size_t length = 2 - skip + 2 * depth_;
    char* p = text_.Reserve(length + size);
    std::memcpy(p, kBreak + skip, length);
    first_ = false;
    return p + length;
  }
  void Literal(std::string_view text) {
    char* p = Value(text.size());
    std::memcpy(p, text.data(), text.size());
    text_.Commit(p + text.size());
  }
  void HexString(uint64_t magnitude, bool negative);
  void Open(char bracket);
  void Close(char bracket);

  // A comma, a new line and the indentation of up to 29 levels.
  static constexpr char kBreak[] = ",\n                                                            ";

  OutputStream& out_;
  TextBuffer& text_;
  size_t depth_ = 0;
  bool first_ = true;  // the innermost object or array has no member yet
  bool after_key_ = false;
};

}  // namespace cfgxlate
