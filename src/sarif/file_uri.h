// File names as URIs, the same on every host: "\" is read as "/", a
// leading drive letter makes an absolute name, and every byte outside the
// unreserved characters and "/" is percent-encoded.
#pragma once

#include <string>
#include <string_view>

namespace cfgxlate {

// Each byte outside A-Z a-z 0-9 - . _ ~ and "/" as "%XX".
std::string PercentEncodePath(std::string_view path);

// True for "/x", "\x" and "C:..." names.
bool IsAbsoluteFileName(std::string_view name);

// An absolute name as a file URI: "/a b" gives "file:///a%20b", "C:\x" gives
// "file:///C:/x", "\\host\share" gives "file://host/share".
std::string FileUri(std::string_view absolute_name);

// A directory as a file URI ending in "/".
std::string DirectoryUri(std::string_view absolute_name);

// A relative name as a relative URI reference ("dir\a b.xml" gives
// "dir/a%20b.xml").
std::string RelativeUri(std::string_view name);

}  // namespace cfgxlate
