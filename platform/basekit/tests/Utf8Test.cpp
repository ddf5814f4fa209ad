#include "basekit/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, RoundTripsEveryPlane)
{
    const std::wstring text = L"a\u00e9\u0416\u20ac\U0001F600z";
    const std::string utf8 = strings::ToUtf8(text);
    EXPECT_EQ(utf8, "a\xC3\xA9\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80z");
    EXPECT_EQ(strings::FromUtf8(utf8), text);
}

TEST(Utf8, WhatCannotBeCarriedBecomesTheReplacementCharacter)
{
    struct Case
    {
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"\xC3", L"\uFFFD"},             // truncated
        {"\xC3(", L"\uFFFD("},           // continuation missing
        {"\xC0\xAF", L"\uFFFD"},         // overlong form
        {"\xED\xA0\x80", L"\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", L"\uFFFD"}, // past U+10FFFF
        {"\x80x", L"\uFFFDx"},           // stray continuation
        {"\xFF", L"\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strings::FromUtf8(c.bytes), c.text) << c.bytes.size();
    EXPECT_EQ(strings::ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(strings::ToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

} // namespace
