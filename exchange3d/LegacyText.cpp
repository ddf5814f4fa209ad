#include "exchange3d/LegacyText.h"

#include "basekit/Utf8.h"

namespace converters::utils {
std::string ToLegacyNarrow(std::wstring_view text)
{
    return strings::ToUtf8(text);
}

std::wstring FromLegacyNarrow(std::string_view text)
{
    return strings::FromUtf8(text);
}

std::wstring PathText(const std::filesystem::path& path)
{
    return strings::FromUtf8(path.string());
}

std::filesystem::path TextPath(std::wstring_view text)
{
    return std::filesystem::path(strings::ToUtf8(text));
}
} // namespace converters::utils
