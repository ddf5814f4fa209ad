#include "geomix/exchange/CharEncoding.h"

#include "basekit/Utf8.h"

#include <boost/locale/encoding.hpp>

#include <cwchar>

namespace {
constexpr const char* cp1251 = "windows-1251";

template <class F>
bool Guarded(F&& convert)
{
    try {
        convert();
        return true;
    } catch (const boost::locale::conv::conversion_error&) {
    } catch (const boost::locale::conv::invalid_charset_error&) {
    }
    return false;
}
} // namespace

bool IGeomixCharEncodingTransformerUTF8::ConvertWide(const std::wstring& text, std::string& bytes)
{
    bytes = strings::ToUtf8(text);
    return true;
}

bool IGeomixCharEncodingTransformerUTF8::ConvertNarrow(const std::string& bytes, std::wstring& text)
{
    std::wstring decoded;
    if (!Guarded([&] {
            decoded = boost::locale::conv::utf_to_utf<wchar_t>(bytes, boost::locale::conv::stop);
        })) {
        text.clear();
        return false;
    }
    text = std::move(decoded);
    return true;
}

bool IGeomixCharEncodingTransformerWindows1251::ConvertWide(const std::wstring& text,
                                                            std::string& bytes)
{
    std::string encoded;
    if (!Guarded([&] {
            encoded = boost::locale::conv::from_utf(text, cp1251, boost::locale::conv::stop);
        })) {
        bytes.clear();
        return false;
    }
    bytes = std::move(encoded);
    return true;
}

bool IGeomixCharEncodingTransformerWindows1251::ConvertNarrow(const std::string& bytes,
                                                              std::wstring& text)
{
    std::wstring decoded;
    if (!Guarded([&] {
            decoded =
                boost::locale::conv::to_utf<wchar_t>(bytes, cp1251, boost::locale::conv::stop);
        })) {
        text.clear();
        return false;
    }
    text = std::move(decoded);
    return true;
}

bool GeomixCharEncodingTransformerLocale::ConvertWide(const std::wstring& text, std::string& bytes)
{
    bytes.clear();
    std::mbstate_t state{};
    const wchar_t* source = text.c_str();
    const std::size_t size = std::wcsrtombs(nullptr, &source, 0, &state);
    if (size == static_cast<std::size_t>(-1))
        return false;
    bytes.resize(size);
    source = text.c_str();
    state = std::mbstate_t{};
    std::wcsrtombs(bytes.data(), &source, size, &state);
    return true;
}

bool GeomixCharEncodingTransformerLocale::ConvertNarrow(const std::string& bytes,
                                                        std::wstring& text)
{
    text.clear();
    std::mbstate_t state{};
    const char* source = bytes.c_str();
    const std::size_t size = std::mbsrtowcs(nullptr, &source, 0, &state);
    if (size == static_cast<std::size_t>(-1))
        return false;
    text.resize(size);
    source = bytes.c_str();
    state = std::mbstate_t{};
    std::mbsrtowcs(text.data(), &source, size, &state);
    return true;
}
