// Text encodings of exchanged texts: the detector on real short texts, and the transformer that
// chooses by it.
#include "exchange3d/AutoEncodingTransformer.h"
#include "exchange3d/EncodingDetector.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace converters;

namespace {
CompactEncDet::Encoding Detect(const std::string& bytes)
{
    return CompactEncDet::DetectEncoding(bytes.data(), bytes.size(), nullptr, nullptr, nullptr, 58,
                                         CompactEncDet::RUSSIAN, CompactEncDet::QUERY_CORPUS, true,
                                         nullptr, nullptr);
}

std::string Cp1251(const std::wstring& text)
{
    std::string bytes;
    IGeomixCharEncodingTransformerWindows1251().ConvertWide(text, bytes);
    return bytes;
}

std::string Utf8(const std::wstring& text)
{
    std::string bytes;
    IGeomixCharEncodingTransformerUTF8().ConvertWide(text, bytes);
    return bytes;
}

const std::wstring russianNames[] = {
    L"Шестерня",   L"Вал ведущий", L"Корпус редуктора", L"Крышка",
    L"Болт М8х30", L"Гайка",       L"Шайба 8",          L"Подшипник 205",
    L"Деталь1",    L"Сборка",      L"Втулка",           L"Кронштейн левый",
    L"Ось",        L"Фланец",      L"Пружина",          L"Колесо зубчатое",
    L"Рама",       L"Опора",       L"Шпонка 8x7x40",    L"Ёмкость",
};
} // namespace

TEST(EncodingTest, DetectorOnShortRealTexts)
{
    for (const std::wstring& name : russianNames) {
        EXPECT_EQ(Detect(Utf8(name)), CompactEncDet::UTF8) << Utf8(name);
        EXPECT_EQ(Detect(Cp1251(name)), CompactEncDet::RUSSIAN_CP1251) << Utf8(name);
    }
    EXPECT_EQ(Detect("Gear 12"), CompactEncDet::ASCII_7BIT);
    for (const char* western : {"M\xFC"
                                "ller Stra\xDF"
                                "e Geh\xE4"
                                "use",
                                "Caf\xE9 cr\xE8me",
                                "Se\xF1"
                                "or L\xF3pez"}) {
        const CompactEncDet::Encoding encoding = Detect(western);
        EXPECT_TRUE(encoding == CompactEncDet::MSFT_CP1252 || encoding == CompactEncDet::ISO_8859_1)
            << western << " " << encoding;
    }
    EXPECT_EQ(Detect(std::string("\xFF\xFE\x16\x04\x35\x04", 6)), CompactEncDet::UTF16LE);
    EXPECT_EQ(Detect(std::string("G\0e\0a\0r\0", 8)), CompactEncDet::UTF16LE);
    EXPECT_EQ(Detect(""), CompactEncDet::ASCII_7BIT);
}

TEST(EncodingTest, NarrowTextsGoToTheTransformerOfTheirEncoding)
{
    AutoEncodingTransformer transformer;
    for (const std::wstring& name : russianNames) {
        std::wstring text;
        EXPECT_TRUE(transformer.ConvertNarrow(Utf8(name), text));
        EXPECT_EQ(text, name);
        EXPECT_TRUE(transformer.ConvertNarrow(Cp1251(name), text));
        EXPECT_EQ(text, name);
    }
    // Anything else goes through the locale's transformer (here C.UTF-8: bytes that are not
    // UTF-8 do not convert).
    std::wstring text = L"old";
    EXPECT_TRUE(transformer.ConvertNarrow("plain", text));
    EXPECT_EQ(text, L"plain");
    EXPECT_FALSE(transformer.ConvertNarrow("M\xFC"
                                           "ller Stra\xDF"
                                           "e",
                                           text));
}

// A wide text is already decoded: it is written as UTF-8 whatever its characters, never
// detected from its storage.
TEST(EncodingTest, WideTextsGoStraightToUtf8)
{
    AutoEncodingTransformer transformer;
    for (const std::wstring& text : {std::wstring(L"Шестерня"), std::wstring(L"plain"),
                                     std::wstring(L"M\u00FCller \U0001F600")}) {
        std::string bytes;
        EXPECT_TRUE(transformer.ConvertWide(text, bytes));
        EXPECT_EQ(bytes, Utf8(text));
    }
}

TEST(EncodingTest, KernelTransformers)
{
    std::wstring text;
    EXPECT_FALSE(IGeomixCharEncodingTransformerUTF8().ConvertNarrow("\xC0\xAF", text));
    std::string bytes;
    EXPECT_FALSE(IGeomixCharEncodingTransformerWindows1251().ConvertWide(L"漢", bytes));
    EXPECT_TRUE(IGeomixCharEncodingTransformerWindows1251().ConvertNarrow("\xC6", text));
    EXPECT_EQ(text, L"Ж");
    EXPECT_TRUE(GeomixCharEncodingTransformerLocale().ConvertWide(L"Ж", bytes));
    EXPECT_EQ(bytes, "\xD0\x96");
}
