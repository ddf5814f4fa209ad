#pragma once
// The program's boundary with its command line and its output streams, which carry UTF-8
// (the program runs in the C.UTF-8 locale); texts inside are wide, as everywhere.
#include <string>
#include <string_view>

namespace host3d {

std::string ToUtf8(std::wstring_view text);
// Bytes that are not UTF-8 become U+FFFD.
std::wstring FromUtf8(std::string_view text);

} // namespace host3d
