#include "basekit/OldString.h"
#include "diagkit/Assert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr auto NPOS = old::string::NPOS;

// Each bad call reports one assertion with its text and gives the neutral answer.
class OldStringAsserts : public testing::Test
{
protected:
    void SetUp() override { debug::ClearRecordedAsserts(); }

    static std::vector<std::string> Reported()
    {
        std::vector<std::string> texts;
        for (const auto& report : debug::RecordedAsserts())
            texts.push_back(report.expression);
        return texts;
    }
};

const std::string kPosition = "(pos <= m_slen && pos != NPOS)";
const std::string kCount = "(n < NPOS)";

TEST_F(OldStringAsserts, CharacterPastTheEndIsNul)
{
    const old::string text(L"abc");

    EXPECT_EQ(text[2], L'c');
    EXPECT_EQ(text[3], L'\0'); // the end itself is a valid position
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(text[4], L'\0');
    EXPECT_EQ(text[NPOS], L'\0');
    EXPECT_EQ(Reported(), std::vector<std::string>({kPosition, kPosition}));
}

TEST_F(OldStringAsserts, InsertPastTheEndChangesNothing)
{
    old::string text(L"abc");

    text.insert(4, L"x");
    text.insert(NPOS, L"x");

    EXPECT_EQ(text, L"abc");
    EXPECT_EQ(Reported(), std::vector<std::string>({kPosition, kPosition}));
}

TEST_F(OldStringAsserts, EraseAndSubstrPastTheEndGiveNothing)
{
    old::string text(L"abc");

    text.erase(5);
    const old::string part = text.substr(9, 1);

    EXPECT_EQ(text, L"abc");
    EXPECT_TRUE(part.empty());
    EXPECT_EQ(Reported(), std::vector<std::string>({kPosition, kPosition}));
}

TEST_F(OldStringAsserts, PositionsOfAStringWithoutBuffer)
{
    old::string none;

    EXPECT_EQ(none[0], L'\0');
    none.erase(0);
    EXPECT_TRUE(none.substr(0).empty());
    EXPECT_TRUE(Reported().empty());
    none.insert(1, L"x");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(Reported(), std::vector<std::string>({kPosition}));
}

TEST_F(OldStringAsserts, CountOfNposChangesNothing)
{
    old::string text(L"abc");

    const old::string made(L"xyz", NPOS);
    text.append(L"xyz", NPOS);
    text.assign(L"xyz", NPOS);
    EXPECT_FALSE(text.reserve(NPOS));
    EXPECT_FALSE(text.resize(NPOS));

    EXPECT_TRUE(made.empty());
    EXPECT_EQ(text, L"abc");
    EXPECT_EQ(Reported(), std::vector<std::string>(5, kCount));
}

TEST_F(OldStringAsserts, NoReportForFindPastTheEnd)
{
    const old::string text(L"abc");
    EXPECT_EQ(text.find(L'a', 7), NPOS);
    EXPECT_EQ(text.find(L"bc", NPOS), NPOS);
    EXPECT_TRUE(Reported().empty());
}

TEST(OldString, WithoutBufferIsEmpty)
{
    const old::string none;
    const old::string fromNull(static_cast<const wchar_t*>(nullptr));

    EXPECT_TRUE(none.empty());
    EXPECT_STREQ(none.c_str(), L"");
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_TRUE(fromNull.empty());
    EXPECT_EQ(none, fromNull);
    EXPECT_EQ(none, static_cast<const wchar_t*>(nullptr));
}

TEST(OldString, EditsWideText)
{
    old::string text(L"Коробка");

    text += L" - ";
    text.append(std::wstring(L"проба"));
    text.push_back(L'.');
    EXPECT_EQ(text, L"Коробка - проба.");
    EXPECT_EQ(text.length(), 16u);

    text.insert(0, L"[");
    text.insert(text.length(), L"]");
    EXPECT_EQ(text.str(), L"[Коробка - проба.]");
    EXPECT_TRUE(text == std::wstring(L"[Коробка - проба.]"));
    EXPECT_EQ(std::wstring_view(text), L"[Коробка - проба.]");

    text.erase(8, 3);
    EXPECT_EQ(text, L"[Коробкапроба.]");
    EXPECT_EQ(text.substr(8, 5), L"проба");
    EXPECT_EQ(text.substr(8), L"проба.]");
    EXPECT_EQ(text.find(L"проба"), 8u);
    EXPECT_EQ(text.find(L'я'), NPOS);

    std::replace(text.begin(), text.end(), L'б', L'Б');
    EXPECT_EQ(text, L"[КороБкапроБа.]");
}

TEST(OldString, AppendsItsOwnText)
{
    old::string text(L"ab");
    text.append(text);
    text.append(text.c_str() + 1, 2);
    EXPECT_EQ(text, L"ababba");
    text.assign(text.c_str() + 2, 3);
    EXPECT_EQ(text, L"abb");
}

TEST(OldString, ResizeAndClear)
{
    old::string text(L"abc");
    EXPECT_TRUE(text.resize(5, L'-'));
    EXPECT_EQ(text, L"abc--");
    EXPECT_TRUE(text.resize(1));
    EXPECT_EQ(text, L"a");
    text.clear();
    EXPECT_TRUE(text.empty());
    EXPECT_STREQ(text.c_str(), L"");
}

TEST(OldString, CopiesMovesAndOrders)
{
    old::string a(L"beta");
    old::string b = a;
    old::string c = std::move(a);
    EXPECT_EQ(b, c);
    EXPECT_TRUE(a.empty());

    std::map<old::string, int> byName;
    byName[old::string(L"gamma")] = 3;
    byName[old::string(L"alpha")] = 1;
    byName[b] = 2;
    std::vector<std::wstring> order;
    for (const auto& [name, number] : byName)
        order.push_back(name.str());
    EXPECT_EQ(order, std::vector<std::wstring>({L"alpha", L"beta", L"gamma"}));
    EXPECT_LT(old::string(L"a"), old::string(L"b"));
    EXPECT_EQ(old::string(L"x") + L"y" + old::string(L"z"), L"xyz");
}

} // namespace
