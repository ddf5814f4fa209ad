#include "host3d/Utf8.h"

#include <climits>
#include <cwchar>

namespace host3d {

std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (wchar_t c : text) {
        std::size_t length = std::wcrtomb(bytes, c, &state);
        if (length == static_cast<std::size_t>(-1)) {
            state = {};
            length = std::wcrtomb(bytes, L'\uFFFD', &state);
        }
        out.append(bytes, length);
    }
    return out;
}

std::wstring FromUtf8(std::string_view text)
{
    std::wstring out;
    std::mbstate_t state{};
    while (!text.empty()) {
        wchar_t c = 0;
        const std::size_t length = std::mbrtowc(&c, text.data(), text.size(), &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
            out += L'\uFFFD';
            state = {};
            text.remove_prefix(1);
            continue;
        }
        out += c;
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

} // namespace host3d
