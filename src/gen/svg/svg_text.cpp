/*
 * Text helpers for the SVG writer. XmlEscape turns markup characters into entities and replaces
 * what XML cannot carry. Coordinate and HundredthsCoordinate write numbers with at most two
 * decimals and no trailing zeros. TextWidth estimates a string's width from character classes
 * rather than font metrics.
 */
#include "gen/svg/svg_text.h"

#include <cstring>

#include "util/text.h"

namespace cfgxlate {

namespace {

// A well-formed UTF-8 sequence that is also an XML character: U+FFFE and
// U+FFFF are not.
size_t XmlCharacterLength(std::string_view text, size_t i) {
  const size_t length = Utf8SequenceLength(text, i);
  // Masking the last byte with 0xFE matches both 0xBE and 0xBF, the last bytes of U+FFFE and
  // U+FFFF.
  if (length == 3 && text.compare(i, 2, "\xEF\xBF") == 0 && (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE) {
    return 0;
  }
  return length;
}

}  // namespace

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // In ASCII, the five markup characters become entities and tab, LF and CR pass through; other
    // control characters and DEL become '?'.
    if (c < 0x80) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&apos;";
          break;
        case '\t':
        case '\n':
        case '\r':
          out += static_cast<char>(c);
          break;
        default:
          out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
      }
      ++i;
      continue;
    }
    const size_t length = XmlCharacterLength(text, i);
    // A byte that starts no acceptable sequence is written as a numeric reference to its byte
    // value, one byte at a time.
    if (length == 0) {
      out += Format("&#x%X;", c);
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

namespace {

// "12.50" as "12.5", "3.00" as "3", "-0" as "0".
std::string WithoutTrailingZeros(std::string text) {
  // "0.00" becomes "0." and then "0"; "-0.00" becomes "-0" and then "0". Format always leaves a
  // '.', so the integer digits are never trimmed.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string Coordinate(double value) { return WithoutTrailingZeros(Format("%.2f", value)); }

std::string HundredthsCoordinate(int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negation is done in unsigned arithmetic, so INT64_MIN's magnitude still fits. For example,
  // -1234 gives "-12.34" and 1200 gives "12".
  const uint64_t magnitude = negative ? ~static_cast<uint64_t>(hundredths) + 1 : static_cast<uint64_t>(hundredths);
  return WithoutTrailingZeros(Format("%s%llu.%02llu", negative ? "-" : "",
                                     static_cast<unsigned long long>(magnitude / 100),
                                     static_cast<unsigned long long>(magnitude % 100)));
}

// Narrow characters count 0.36 em, wide ones 0.92, other capitals 0.72, and everything else 0.6.
// For "core 12" at size 12, that is 3.48 em, or 41.76. A multi-byte character counts once, through
// its lead byte.
double TextWidth(std::string_view text, double font_size) {
  double ems = 0.0;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c & 0xC0) == 0x80) continue;  // continuation bytes add no character
    // The c != '\0' test is needed because strchr also finds the string's terminating zero.
    if (std::strchr("ijlt.,:;!|'1 ()[]fr", c) != nullptr && c != '\0') {
      ems += 0.36;
    } else if (std::strchr("mwMW@%", c) != nullptr && c != '\0') {
      ems += 0.92;
    } else if (c >= 'A' && c <= 'Z') {
      ems += 0.72;
    } else {
      ems += 0.6;
    }
  }
  return ems * font_size;
}

}  // namespace cfgxlate
