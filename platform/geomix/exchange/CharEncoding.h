#pragma once
// Text-encoding transformers of the converters: each knows one encoding of the texts of an
// exchange file. ConvertNarrow decodes a file's bytes into a wide text; ConvertWide encodes a
// wide text into the file's bytes. Both answer false, with the output emptied, when the text
// does not fit the encoding.
#include "geomix/MbRefItem.h"

#include <string>

class IGeomixCharEncodingTransformer : public virtual MbRefItem
{
public:
    virtual bool ConvertWide(const std::wstring& text, std::string& bytes) = 0;
    virtual bool ConvertNarrow(const std::string& bytes, std::wstring& text) = 0;
};

class IGeomixCharEncodingTransformerUTF8 : public IGeomixCharEncodingTransformer
{
public:
    bool ConvertWide(const std::wstring& text, std::string& bytes) override;
    bool ConvertNarrow(const std::string& bytes, std::wstring& text) override;
};

class IGeomixCharEncodingTransformerWindows1251 : public IGeomixCharEncodingTransformer
{
public:
    bool ConvertWide(const std::wstring& text, std::string& bytes) override;
    bool ConvertNarrow(const std::string& bytes, std::wstring& text) override;
};

// The encoding of the process' current C locale (LC_CTYPE).
class GeomixCharEncodingTransformerLocale : public IGeomixCharEncodingTransformer
{
public:
    bool ConvertWide(const std::wstring& text, std::string& bytes) override;
    bool ConvertNarrow(const std::string& bytes, std::wstring& text) override;
};
