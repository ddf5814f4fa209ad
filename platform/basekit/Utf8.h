#pragma once
// The one conversion between the system's wide texts (UTF-32 in wchar_t) and UTF-8, used at the
// boundaries: file names, command lines, output streams. It does not depend on the process
// locale. What cannot be carried (surrogates, values past U+10FFFF, malformed or truncated
// UTF-8 sequences, overlong forms) becomes U+FFFD.
#include <string>
#include <string_view>

namespace strings {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

} // namespace strings
