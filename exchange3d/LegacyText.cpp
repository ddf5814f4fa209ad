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
} // namespace converters::utils
