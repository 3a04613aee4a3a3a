/*
 * Converts names between UTF-8 and the UTF-16 the Windows calls take. Each conversion measures the
 * size first and then fills a buffer of that size. Input that is not valid UTF-8 is read in the
 * ANSI code page instead.
 */
#include "util/wide_text_win32.h"

#include <windows.h>

namespace cfgxlate {

namespace {

int Convert(const char* text, int length, wchar_t* buffer, int buffer_size) {
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, length, buffer, buffer_size);
  // Invalid UTF-8 is decoded as ANSI text rather than failing, so such a name still converts.
  if (n == 0 && GetLastError() == ERROR_NO_UNICODE_TRANSLATION) {
    n = MultiByteToWideChar(CP_ACP, 0, text, length, buffer, buffer_size);
  }
  return n;
}

}  // namespace

std::wstring WideFromUtf8(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int length = static_cast<int>(text.size());
  // A size of 0 means the conversion failed, and gives an empty string.
  int size = Convert(text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  if (size > 0) Convert(text.data(), length, &wide[0], size);
  return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(size), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &narrow[0], size, nullptr, nullptr);
  return narrow;
}

// Writes into the caller's fixed buffer with no allocation. It fails when the name and its zero do
// not fit in buffer_size.
bool WideFromUtf8(const char* text, wchar_t* buffer, int buffer_size) {
  // -1: the terminating zero is converted too.
  return Convert(text, -1, buffer, buffer_size) > 0;
}

}  // namespace cfgxlate
