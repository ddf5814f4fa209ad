#include "exchange3d/EncodingDetector.h"

#include <uchardet/uchardet.h>

#include <cstring>
#include <memory>
#include <string>

namespace CompactEncDet {
namespace {
bool IsAscii(const unsigned char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] >= 0x80 || p[i] == 0)
            return false;
    return true;
}

// Well-formed UTF-8 with shortest forms and no surrogates.
bool IsStrictUtf8(const unsigned char* p, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t extra = 0;
        char32_t min = 0;
        char32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, value = c & 0x07;
        } else {
            return false;
        }
        if (n - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (p[i + k] & 0x3F);
        }
        if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

Encoding Utf16(const unsigned char* p, std::size_t n)
{
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        return UTF16LE;
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        return UTF16BE;
    if (n < 2 || n % 2 != 0)
        return UNKNOWN_ENCODING;
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        evenZeros += p[i] == 0;
        oddZeros += p[i + 1] == 0;
    }
    const std::size_t units = n / 2;
    if (oddZeros * 2 >= units && evenZeros * 4 < units)
        return UTF16LE;
    if (evenZeros * 2 >= units && oddZeros * 4 < units)
        return UTF16BE;
    return UNKNOWN_ENCODING;
}

// Most high bytes are letters of the windows-1251 Cyrillic block (0xC0-0xFF, and Ё/ё).
bool LooksCp1251(const unsigned char* p, std::size_t n)
{
    std::size_t high = 0;
    std::size_t letters = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] < 0x80)
            continue;
        ++high;
        letters += p[i] >= 0xC0 || p[i] == 0xA8 || p[i] == 0xB8;
    }
    return high > 0 && letters * 10 >= high * 9;
}

// Accented Latin letters stand inside words of ASCII letters ("Müller"); Cyrillic words are
// made of high bytes only.
bool HasAccentedLatinWord(const unsigned char* p, std::size_t n)
{
    const auto asciiLetter = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] < 0x80)
            continue;
        if ((i > 0 && asciiLetter(p[i - 1])) || (i + 1 < n && asciiLetter(p[i + 1])))
            return true;
    }
    return false;
}

Encoding FromName(const char* name)
{
    const std::string charset = name ? name : "";
    if (charset == "UTF-8")
        return UTF8;
    if (charset == "WINDOWS-1251")
        return RUSSIAN_CP1251;
    if (charset == "KOI8-R")
        return KOI8R;
    if (charset == "WINDOWS-1252")
        return MSFT_CP1252;
    if (charset == "ISO-8859-1")
        return ISO_8859_1;
    if (charset == "ASCII")
        return ASCII_7BIT;
    return UNKNOWN_ENCODING;
}

Encoding Uchardet(const char* text, std::size_t length)
{
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(
        uchardet_new(), uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), text, length) != 0)
        return UNKNOWN_ENCODING;
    uchardet_data_end(detector.get());
    return FromName(uchardet_get_charset(detector.get()));
}
} // namespace

Encoding DetectEncoding(const char* text, std::size_t length, const char*, const char*, const char*,
                        int, Language languageHint, TextCorpusType, bool, int* bytesConsumed,
                        bool* isReliable)
{
    if (bytesConsumed)
        *bytesConsumed = static_cast<int>(length);
    if (isReliable)
        *isReliable = true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (!text || length == 0 || IsAscii(bytes, length))
        return ASCII_7BIT;
    if (const Encoding utf16 = Utf16(bytes, length); utf16 != UNKNOWN_ENCODING)
        return utf16;
    if (IsStrictUtf8(bytes, length))
        return UTF8;
    const Encoding guess = Uchardet(text, length);
    if (languageHint == RUSSIAN && guess != RUSSIAN_CP1251 && LooksCp1251(bytes, length) &&
        !HasAccentedLatinWord(bytes, length))
        return RUSSIAN_CP1251;
    if (guess == UNKNOWN_ENCODING && isReliable)
        *isReliable = false;
    return guess;
}
} // namespace CompactEncDet
