// Free file names for component documents, and names made safe for files.
#include "ExchangeTestSupport.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/Impl/ConvUtils/ComponentFileNames.h"

#include <gtest/gtest.h>

using namespace converters::utils;
using exchange_test::ScratchDir;
using exchange_test::WriteBytes;

TEST(MakeFileNameSafe, ReservedAndControlCharacters)
{
    const struct
    {
        std::wstring name, safe;
    } cases[] = {
        {L" a:b?\r\nc ", L"a_b_c "},
        {L"<|*:/\\\">?", L"_________"},
        {L"tab\there\x01\x1f\x7f", L"tab_here___"},
        {L"\t  Bolt M8", L"Bolt M8"},
        {L"Вал", L"Вал"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeFileNameSafe(c.name), c.safe);
}

TEST(MakeComponentFileName, NamedUnnamedTakenAndTooLong)
{
    ScratchDir folder;
    const std::wstring dir = folder.path().wstring();
    WriteBytes(folder / "Bolt.vxp", "x");
    WriteBytes(folder / "Bolt_1.vxp", "x");
    wchar_t buffer[260] = L"untouched";
    unsigned unnamed = 1;

    unsigned numbered = 1;
    ASSERT_TRUE(MakeComponentFileName(buffer, 260, dir.c_str(), L"Bolt", L"vxp", unnamed,
                                      numbered));
    EXPECT_EQ(std::wstring(buffer), MakeFullPath(dir, L"Bolt_2.vxp"));
    EXPECT_EQ(numbered, 2u);

    numbered = 0;
    wcscpy(buffer, L"untouched");
    EXPECT_FALSE(MakeComponentFileName(buffer, 260, dir.c_str(), L"Bolt", L"vxp", unnamed,
                                       numbered));
    EXPECT_EQ(std::wstring(buffer), L"untouched");

    const std::wstring base = converters::ResourceText(1851);
    for (const unsigned n : {1u, 2u}) {
        ASSERT_TRUE(MakeComponentFileName(buffer, 260, dir.c_str(), nullptr, L"vxa", unnamed,
                                          numbered));
        EXPECT_EQ(std::wstring(buffer), MakeFullPath(dir, base + L"_" + std::to_wstring(n) + L".vxa"));
    }
    EXPECT_EQ(unnamed, 3u);

    // A long name is cut before it is tested; a path that does not fit whole is refused, never
    // cut after the test.
    const std::wstring longName(300, L'n');
    numbered = 1;
    std::vector<wchar_t> wide(1024);
    ASSERT_TRUE(MakeComponentFileName(wide.data(), wide.size(), dir.c_str(), longName.c_str(),
                                      L"vxp", unnamed, numbered));
    EXPECT_EQ(std::wstring(wide.data()),
              MakeFullPath(dir, std::wstring(maxComponentNameLength, L'n') + L".vxp"));
    wcscpy(buffer, L"untouched");
    EXPECT_FALSE(MakeComponentFileName(buffer, 260, dir.c_str(), longName.c_str(), L"vxp",
                                       unnamed, numbered));
    EXPECT_EQ(std::wstring(buffer), L"untouched");
}
