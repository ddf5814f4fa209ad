#pragma once
// The text-encoding transformer of most formats: it decides, text by text, whether the bytes of
// a text are UTF-8, windows-1251 or in the encoding of the current locale, and hands the text to
// the kernel's transformer of that encoding.
//
// Only bytes are detected. A wide text is already decoded, so detecting on its storage would be
// noise: wide texts go to the UTF-8 transformer, which carries every character.
#include "geomix/exchange/CharEncoding.h"

#include "basekit/SPtr.h"

namespace converters {
class AutoEncodingTransformer : public IGeomixCharEncodingTransformer
{
public:
    AutoEncodingTransformer();
    bool ConvertWide(const std::wstring& text, std::string& bytes) override;
    bool ConvertNarrow(const std::string& bytes, std::wstring& text) override;

private:
    SPtr<IGeomixCharEncodingTransformer> m_utf8;
    SPtr<IGeomixCharEncodingTransformer> m_windows1251;
    SPtr<IGeomixCharEncodingTransformer> m_locale;
};
} // namespace converters
