// Names and texts between the translator's UTF-8 and the UTF-16 of the
// Windows system calls.
#pragma once

#include <string>

namespace cfgxlate {

// Bytes that are not valid UTF-8 are taken in the system's code page, so a
// name typed in a console of that code page still opens.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// The same without allocating, for the interrupt and crash handlers: false
// when the result (with its terminating zero) does not fit.
bool WideFromUtf8(const char* text, wchar_t* buffer, int buffer_size);

}  // namespace cfgxlate
