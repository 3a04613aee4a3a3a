/*
 * Turns file names into URI text. First every "\" becomes "/", then each byte other than an
 * unreserved character or "/" is percent-encoded. FileUri picks the scheme prefix from the name's
 * shape: a drive letter, a leading "//", or anything else. DirectoryUri adds a trailing "/", and
 * RelativeUri adds no scheme at all.
 */
#include "sarif/file_uri.h"

namespace cfgxlate {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string ForwardSlashes(std::string_view name) {
  std::string text(name);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return text;
}

bool HasDriveLetter(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::string PercentEncodePath(std::string_view path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(path.size());
  for (char ch : path) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c) || c == '/') {
      text += ch;
    } else {
      text += '%';
      // The high nibble is written first, then the low one, so a space (0x20) becomes "%20". The
      // unsigned char keeps c >> 4 within 0..15, the bounds of kHex.
      text += kHex[c >> 4];
      text += kHex[c & 0xF];
    }
  }
  return text;
}

bool IsAbsoluteFileName(std::string_view name) {
  return (!name.empty() && (name[0] == '/' || name[0] == '\\')) || HasDriveLetter(name);
}

std::string FileUri(std::string_view absolute_name) {
  const std::string name = ForwardSlashes(absolute_name);
  if (HasDriveLetter(name)) {
    // The drive's colon stays as it is; the rest is an absolute path.
    std::string rest = name.substr(2);
    if (rest.empty() || rest[0] != '/') rest.insert(0, "/");
    return "file:///" + name.substr(0, 2) + PercentEncodePath(rest);
  }
  if (name.compare(0, 2, "//") == 0) return "file:" + PercentEncodePath(name);
  return "file://" + PercentEncodePath(name);
}

std::string DirectoryUri(std::string_view absolute_name) {
  std::string uri = FileUri(absolute_name);
  if (uri.back() != '/') uri += '/';
  return uri;
}

std::string RelativeUri(std::string_view name) { return PercentEncodePath(ForwardSlashes(name)); }

}  // namespace cfgxlate
