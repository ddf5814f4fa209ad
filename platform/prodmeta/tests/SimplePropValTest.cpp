#include <gtest/gtest.h>

#include "prodmeta/SimplePropVal.h"

namespace {

TEST(SimplePropVal, KindsAndConversions)
{
    struct Case
    {
        SimplePropVal value;
        SimplePropVal::Type type;
        std::wstring text;
        double number;
        long long integer;
    };
    const Case cases[] = {
        {{}, SimplePropVal::empty, L"", 0, 0},
        {L"12.5", SimplePropVal::text, L"12.5", 12.5, 12},
        {L" 3 ", SimplePropVal::text, L" 3 ", 3, 3},
        {L"7 ", SimplePropVal::text, L"7 ", 7, 7},
        {L"12abc", SimplePropVal::text, L"12abc", 0, 0},
        {L"nan", SimplePropVal::text, L"nan", 0, 0},
        {-4, SimplePropVal::integer, L"-4", -4, -4},
        {7800.0, SimplePropVal::real, L"7800", 7800, 7800},
        {0.1, SimplePropVal::real, L"0.1", 0.1, 0},
        {1e300, SimplePropVal::real, L"1e+300", 1e300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(c.value.GetType(), c.type);
        EXPECT_EQ(c.value.IsEmpty(), c.type == SimplePropVal::empty);
        EXPECT_EQ(c.value.GetString(), c.text);
        EXPECT_DOUBLE_EQ(c.value.GetDouble(), c.number);
        EXPECT_EQ(c.value.GetInt(), c.integer);
        EXPECT_EQ(c.value.IsNumber(), c.type == SimplePropVal::integer ||
                                          c.type == SimplePropVal::real || c.number != 0);
    }
}

} // namespace
