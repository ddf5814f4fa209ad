#include "richtext/TeFormater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TeBaseText Numbered(const TeBaseText& text)
{
    TeFormater formater(text);
    formater.SetNumerate();
    TeBaseText result;
    formater.CopyToBaseText(result);
    return result;
}

using Lines = std::vector<std::wstring>;

TEST(TeFormater, NumeratePrefixesTheParagraphsThatHoldText)
{
    struct Case
    {
        const char* name;
        Lines before;
        Lines after;
    };
    const Case cases[] = {
        {"plain",
         {L"Radii 2 mm.", L"Sharp edges blunted."},
         {L"1. Radii 2 mm.", L"2. Sharp edges blunted."}},
        {"empty paragraphs are kept and not counted",
         {L"", L"Radii 2 mm.", L"", L"Edges."},
         {L"", L"1. Radii 2 mm.", L"", L"2. Edges."}},
        {"an empty text stays empty", {L"", L""}, {L"", L""}},
        {"no lines", {}, {}},
        {"a paragraph numbered in its place is kept",
         {L"1. Radii.", L"Edges."},
         {L"1. Radii.", L"2. Edges."}},
        {"another number stays behind the new one",
         {L"2024. Year.", L"3. Edges."},
         {L"1. 2024. Year.", L"2. 3. Edges."}},
        {"past nine",
         Lines(10, L"x"),
         {L"1. x", L"2. x", L"3. x", L"4. x", L"5. x", L"6. x", L"7. x", L"8. x", L"9. x",
          L"10. x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Numbered(TeBaseText(c.before)), TeBaseText(c.after));
    }
}

TEST(TeFormater, NumberingTwiceNumbersOnce)
{
    const TeBaseText once = Numbered(TeBaseText({L"Radii 2 mm.", L"", L"Edges."}));
    EXPECT_EQ(Numbered(once), once);
}

TEST(TeFormater, TheBaseTextChangesOnlyWhenCopiedBack)
{
    const TeBaseText original({L"Radii 2 mm."});
    TeBaseText text = original;
    TeFormater formater(text);
    formater.SetNumerate();
    EXPECT_EQ(text, original);

    formater.CopyToBaseText(text);
    EXPECT_EQ(text, TeBaseText({L"1. Radii 2 mm."}));
}

} // namespace
