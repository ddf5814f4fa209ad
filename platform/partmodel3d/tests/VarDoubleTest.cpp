#include "partmodel3d/VarDouble.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ParamRecord Bounded(double value, double lower, double upper)
{
    ParamRecord record;
    record.Set("depth", value);
    EXPECT_TRUE(var_double::WriteLimits(record, "depth", lower, upper));
    return record;
}

TEST(VarDouble, AValueWithoutCompanionsHasNoLimitsAndIsInRange)
{
    ParamRecord record;
    record.Set("depth", 4.0);
    const std::optional<VarDouble> var = var_double::Read(record, "depth");
    ASSERT_TRUE(var);
    EXPECT_EQ(var->value, 4.0);
    EXPECT_TRUE(std::isinf(var->lower) && var->lower < 0);
    EXPECT_TRUE(std::isinf(var->upper) && var->upper > 0);
    EXPECT_TRUE(var->inRange);
    EXPECT_TRUE(var->expression.empty());
}

TEST(VarDouble, MissingOrMistypedKeysReadNothing)
{
    ParamRecord record;
    EXPECT_FALSE(var_double::Read(record, "depth"));
    EXPECT_EQ(var_double::WriteValue(record, "depth", 1.0), VarWrite::Missing);
    EXPECT_FALSE(var_double::WriteLimits(record, "depth", 0.0, 1.0));
    EXPECT_FALSE(var_double::WriteExpression(record, "depth", L"d1"));
    EXPECT_TRUE(record.Empty());
    record.Set("depth", std::int64_t{3});
    EXPECT_FALSE(var_double::Read(record, "depth"));
    record.Set("depth", 3.0);
    record.Set("depth.inRange", 1.0);
    EXPECT_FALSE(var_double::Read(record, "depth"));
}

TEST(VarDouble, WritesSetTheInRangeFlagFromTheLimits)
{
    struct Case
    {
        double value;
        bool inRange;
    };
    for (const Case& c : {Case{5.0, true}, Case{1.0, true}, Case{10.0, true}, Case{0.5, false},
                          Case{12.0, false}, Case{NAN, false}}) {
        ParamRecord record = Bounded(3.0, 1.0, 10.0);
        EXPECT_EQ(var_double::WriteValue(record, "depth", c.value), VarWrite::Written) << c.value;
        const std::optional<VarDouble> var = var_double::Read(record, "depth");
        ASSERT_TRUE(var);
        // A value out of its limits is stored all the same; only the flag records it.
        EXPECT_TRUE(var->value == c.value || (std::isnan(c.value) && std::isnan(var->value)));
        EXPECT_EQ(var->inRange, c.inRange) << c.value;
    }
}

TEST(VarDouble, AnEqualValueWritesNothing)
{
    ParamRecord record = Bounded(3.0, 1.0, 10.0);
    ASSERT_EQ(var_double::WriteValue(record, "depth", 20.0), VarWrite::Written);
    const ParamRecord before = record;
    EXPECT_EQ(var_double::WriteValue(record, "depth", 20.0 + 5e-8), VarWrite::Unchanged);
    EXPECT_EQ(record, before);
    EXPECT_FALSE(var_double::Read(record, "depth")->inRange);
}

TEST(VarDouble, ReadsWriteNothing)
{
    ParamRecord record = Bounded(3.0, 1.0, 10.0);
    ASSERT_EQ(var_double::WriteValue(record, "depth", 15.0), VarWrite::Written);
    // Limits moved after the write leave the flag as the write set it.
    ASSERT_TRUE(var_double::WriteLimits(record, "depth", 1.0, 20.0));
    const ParamRecord before = record;
    const std::optional<VarDouble> var = var_double::Read(record, "depth");
    ASSERT_TRUE(var);
    EXPECT_FALSE(var->inRange);
    EXPECT_EQ(var->Clamped(), 15.0);
    EXPECT_EQ(record, before);
    ASSERT_TRUE(var_double::WriteLimits(record, "depth", 1.0, 10.0));
    EXPECT_EQ(var_double::Read(record, "depth")->Clamped(), 10.0);
}

TEST(VarDouble, AnExpressionIsBoundAndUnbound)
{
    ParamRecord record = Bounded(3.0, 1.0, 10.0);
    ASSERT_TRUE(var_double::WriteExpression(record, "depth", L"d1"));
    EXPECT_EQ(var_double::Read(record, "depth")->expression, L"d1");
    ASSERT_TRUE(var_double::WriteExpression(record, "depth", L""));
    EXPECT_FALSE(record.Has("depth.expr"));
}

} // namespace
