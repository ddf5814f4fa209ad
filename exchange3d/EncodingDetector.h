#pragma once
// The text-encoding detector the exchange asks which encoding a converter's text is in. It runs
// on uchardet, with what short texts need around it: pure ASCII and well-formed UTF-8 are
// recognised first, a byte-order mark or zero bytes make UTF-16, and with a Russian language
// hint a text whose high bytes are Cyrillic letters of windows-1251, in words of their own, is
// windows-1251 whatever uchardet guesses for so few bytes.
#include <cstddef>

namespace CompactEncDet {
// Encodings by the numbers of the detector's table.
enum Encoding : int {
    ISO_8859_1 = 0,
    KOI8R = 25,
    UTF8 = 22,
    UNKNOWN_ENCODING = 23,
    ASCII_7BIT = 24,
    RUSSIAN_CP1251 = 26,
    MSFT_CP1252 = 27,
    UTF16LE = 58,
    UTF16BE = 59
};

enum Language : int { ENGLISH = 0, RUSSIAN = 13 };
enum TextCorpusType : int { WEB_CORPUS = 0, XML_CORPUS = 1, QUERY_CORPUS = 2 };

Encoding DetectEncoding(const char* text, std::size_t length, const char* urlHint,
                        const char* httpCharsetHint, const char* metaCharsetHint, int encodingHint,
                        Language languageHint, TextCorpusType corpusType,
                        bool ignoreSevenBitMailEncodings, int* bytesConsumed, bool* isReliable);
} // namespace CompactEncDet
