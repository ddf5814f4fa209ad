#pragma once
// The narrow form of the system's texts where they go to the kernel as narrow strings (document
// and file names, header strings, product names). It is UTF-8 whatever the process locale is, so
// no character is lost or changed on the way; a narrow text that is not UTF-8 comes back with
// U+FFFD in place of the bytes that do not decode.
#include <filesystem>
#include <string>
#include <string_view>

namespace converters::utils {
std::string ToLegacyNarrow(std::wstring_view text);
std::wstring FromLegacyNarrow(std::string_view text);
// Paths are UTF-8 inside; as wide text and back.
std::wstring PathText(const std::filesystem::path& path);
std::filesystem::path TextPath(std::wstring_view text);
} // namespace converters::utils
