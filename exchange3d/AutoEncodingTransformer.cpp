#include "exchange3d/AutoEncodingTransformer.h"

#include "exchange3d/EncodingDetector.h"

namespace converters {
namespace {
constexpr int hintUtf16LE = 58;
}

AutoEncodingTransformer::AutoEncodingTransformer()
    : m_utf8(new IGeomixCharEncodingTransformerUTF8),
      m_windows1251(new IGeomixCharEncodingTransformerWindows1251),
      m_locale(new GeomixCharEncodingTransformerLocale)
{
}

bool AutoEncodingTransformer::ConvertWide(const std::wstring& text, std::string& bytes)
{
    IGeomixCharEncodingTransformer* chosen = m_utf8 ? m_utf8.get() : m_locale.get();
    return chosen && chosen->ConvertWide(text, bytes);
}

bool AutoEncodingTransformer::ConvertNarrow(const std::string& bytes, std::wstring& text)
{
    const CompactEncDet::Encoding encoding = CompactEncDet::DetectEncoding(
        bytes.data(), bytes.size(), nullptr, nullptr, nullptr, hintUtf16LE, CompactEncDet::RUSSIAN,
        CompactEncDet::QUERY_CORPUS, true, nullptr, nullptr);
    IGeomixCharEncodingTransformer* chosen = nullptr;
    if (encoding == CompactEncDet::UTF8)
        chosen = m_utf8.get();
    else if (encoding == CompactEncDet::RUSSIAN_CP1251)
        chosen = m_windows1251.get();
    if (!chosen)
        chosen = m_locale.get();
    return chosen && chosen->ConvertNarrow(bytes, text);
}
} // namespace converters
