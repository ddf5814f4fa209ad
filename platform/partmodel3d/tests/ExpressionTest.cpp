#include <gtest/gtest.h>

#include <cmath>

#include "partmodel3d/EquParVar.h"
#include "partmodel3d/Expression.h"

namespace {

using model::expr::Error;

std::optional<double> Vars(std::wstring_view name)
{
    if (name == L"a")
        return 2.0;
    if (name == L"длина")
        return 10.0;
    if (name == L"b_2")
        return 0.5;
    return std::nullopt;
}

TEST(Expression, Table)
{
    const struct
    {
        const wchar_t* text;
        double value;
        Error error;
        std::size_t position;
    } cases[] = {
        {L"1 + 2 * 3", 7, Error::none, 0},
        {L"(1 + 2) * 3", 9, Error::none, 0},
        {L"2 ^ 3 ^ 2", 512, Error::none, 0},
        {L"-2 ^ 2", -4, Error::none, 0},
        {L"2 ^ -1", 0.5, Error::none, 0},
        {L"--a", 2, Error::none, 0},
        {L"+a * 1.5e1", 30, Error::none, 0},
        {L"10 / 4 - 1", 1.5, Error::none, 0},
        {L"длина / a + b_2", 5.5, Error::none, 0},
        {L"sin(30) + cos(60)", 1, Error::none, 0},
        {L"atan(1)", 45, Error::none, 0},
        {L"sqrt(16) + abs(-3)", 7, Error::none, 0},
        {L"min(3, a, 5) + max(1, 4)", 6, Error::none, 0},
        {L"", 0, Error::syntax, 0},
        {L"1 +", 0, Error::syntax, 3},
        {L"(1 + 2", 0, Error::syntax, 6},
        {L"1 2", 0, Error::syntax, 2},
        {L"2 * $", 0, Error::syntax, 4},
        {L"a + c", 0, Error::unknownVariable, 4},
        {L"foo(1)", 0, Error::unknownFunction, 0},
        {L"sin(1, 2)", 0, Error::argumentCount, 0},
        {L"max()", 0, Error::argumentCount, 0},
        {L"1 / (a - 2)", 0, Error::divisionByZero, 4},
        {L"sqrt(-1)", 0, Error::domain, 0},
        {L"min(sqrt(-1), 3)", 0, Error::domain, 4},
        {L"10 ^ 400", 0, Error::domain, 5},
    };
    for (const auto& c : cases) {
        const auto result = model::expr::Evaluate(c.text, Vars);
        EXPECT_EQ(result.error, c.error) << c.text;
        if (c.error == Error::none)
            EXPECT_NEAR(result.value, c.value, 1e-12) << c.text;
        else
            EXPECT_EQ(result.position, c.position) << c.text;
    }
}

TEST(Expression, ReferencedNamesInOrderOfFirstUse)
{
    EXPECT_EQ(model::expr::ReferencedNames(L"b + sin(a) * b - c"),
              (std::vector<std::wstring>{L"b", L"a", L"c"}));
    EXPECT_FALSE(model::expr::ReferencedNames(L"a +"));
}

TEST(EquParVar, ExpressionsFollowTheirInputsWhateverTheOrder)
{
    EquParVar vars;
    ASSERT_EQ(vars.AddExpression(L"volume", L"area * h"), EquParVar::Error::none);
    ASSERT_EQ(vars.AddExpression(L"area", L"w * w"), EquParVar::Error::none);
    ASSERT_EQ(vars.Add(L"w", 3), EquParVar::Error::none);
    ASSERT_EQ(vars.Add(L"h", 2), EquParVar::Error::none);

    EXPECT_TRUE(vars.Recalculate());
    EXPECT_EQ(vars.Find(L"volume")->value, 18);

    vars.SetValue(L"w", 4);
    EXPECT_TRUE(vars.Recalculate());
    EXPECT_EQ(vars.Find(L"volume")->value, 32);
}

TEST(EquParVar, FailuresAreKeptPerVariable)
{
    EquParVar vars;
    vars.Add(L"w", 3);
    vars.AddExpression(L"x", L"y + 1");
    vars.AddExpression(L"y", L"x * 2");
    vars.AddExpression(L"z", L"w / 0");
    vars.AddExpression(L"ok", L"w + 1");

    EXPECT_FALSE(vars.Recalculate());
    EXPECT_EQ(vars.Find(L"x")->state, EquParVar::Error::cycle);
    EXPECT_EQ(vars.Find(L"y")->state, EquParVar::Error::cycle);
    EXPECT_EQ(vars.Find(L"z")->state, EquParVar::Error::expression);
    EXPECT_EQ(vars.Find(L"z")->error, Error::divisionByZero);
    EXPECT_EQ(vars.Find(L"ok")->value, 4);

    EXPECT_EQ(vars.Add(L"w", 1), EquParVar::Error::badName);
    EXPECT_EQ(vars.Add(L"1w", 1), EquParVar::Error::badName);
    EXPECT_EQ(vars.SetValue(L"nope", 1), EquParVar::Error::notFound);
}

} // namespace
