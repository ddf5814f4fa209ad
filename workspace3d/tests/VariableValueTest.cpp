#include <gtest/gtest.h>

#include "basekit/RcBase.h"
#include "workspace3d/Utilities/Values/VariableValue.h"

namespace {

VariableValue Value(double nominal, double up = 0, double low = 0, std::wstring qual = L"")
{
    VariableValue v;
    v.m_valueText = L"x";
    v.m_nominal = nominal;
    v.m_upperDeviation = up;
    v.m_lowerDeviation = low;
    v.m_qualification = std::move(qual);
    v.m_showDeviations = true;
    v.m_showQualification = true;
    return v;
}

TEST(VariableValue, DisplayTextsAsATable)
{
    VariableValue limits = Value(10, 0.1, -0.05);
    limits.m_limits = true;
    VariableValue hidden = Value(10, 0.1, -0.05);
    hidden.m_showDeviations = false;
    VariableValue angle = Value(30, 0.5, -0.5);
    angle.m_angular = true;
    struct Case
    {
        VariableValue value;
        ValueFormat format;
        int precision;
        std::wstring expected;
    };
    const Case cases[] = {
        {Value(12.5), 9, 3, L"12,5"},
        {Value(3.0), 9, 3, L"3"},
        {Value(-0.0001), 9, 2, L"0"},
        {Value(3.14159), 9, -1, L"3,14"}, // -1: the host's precision even with bit 8
        {Value(3.14159), 1, 4, L"3,14"},  // no bit 8: the host's precision
        {Value(10, 0.1, -0.05), 4, 3, L"(+0,1;-0,05)"},
        {Value(10, 0.1, 0), 4, 3, L"(+0,1)"},
        {Value(10, 1e-8, -1e-8), 12, 3, L""}, // both below 1e-7: no tolerance
        {Value(10, 0.02, -0.02), 12, 3,
         L"\u00B1"
         L"0,02"},
        {Value(10, 0.02, -0.02, L"H7"), 14, 3,
         L"H7(\u00B1"
         L"0,02)"},
        {Value(10, 0.15, -0.1), 12, 3, L"$m+0,15;-0,10$"},
        {Value(10, 0.15, -0.1, L"f7"), 15, 3, L"10f7($m+0,15;-0,10$)"},
        {Value(10, 0.021, 0, L"H7"), 14, 3, L"H7$m(+0,021;)$"},
        {limits, 5, 3, L"10(9,95;10,1)"},
        {hidden, 5, 3, L"10"},
        {angle, 13, 1,
         L"30\u00B0\u00B1"
         L"0,5\u00B0"},
        {VariableValue(), 15, 3, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::wstring(c.value.Make(c.format, c.precision).c_str()), c.expected)
            << c.format << " " << c.value.m_nominal;
}

TEST(VariableValue, PropertyTreeRoundTripAndRefusal)
{
    VariableValue v = Value(25, 0.2, -0.1, L"h6");
    v.m_angular = true;
    VariableValue back;
    ASSERT_TRUE(SetPropValue(back, GetPropValue(v)));
    EXPECT_EQ(back.Make(15, 2), v.Make(15, 2));
    EXPECT_TRUE(back.m_angular);

    VariableValue::PropValue broken = GetPropValue(v);
    broken["limit"] = 1.0; // a number where a flag belongs
    EXPECT_FALSE(SetPropValue(back, broken));
    broken.erase("limit");
    EXPECT_FALSE(SetPropValue(back, broken));
    EXPECT_EQ(back.m_qualification, L"h6") << "a refused tree changes nothing";
}

TEST(VariableValue, OfAModelVariable)
{
    EquParVar::Variable variable;
    variable.value = 42.5;
    const VariableValue value = GetFullValue(variable, false);
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_EQ(std::wstring(value.Make(1, 2).c_str()), L"42,5");
}

// A variable's tolerance as the display text shows it: its deviations, qualification and
// display bits; an angle shows no qualification.
TEST(VariableValue, OfAModelVariableWithATolerance)
{
    using T = EquParVar::Tolerance;
    const struct
    {
        std::uint32_t display;
        bool angular;
        ValueFormat format;
        const wchar_t* text;
    } cases[] = {
        {T::qualification | T::deviations, false, 7, L"25h6(+0,2;-0,1)"},
        {T::deviations, false, 7, L"25(+0,2;-0,1)"},
        {T::qualification, false, 7, L"25h6"},
        {T::limits | T::deviations, false, 5, L"25(24,9;25,2)"},
    };
    for (const auto& c : cases) {
        EquParVar::Variable variable;
        variable.value = 25;
        variable.tolerance = T{0.2, -0.1, L"h6", c.display};
        const VariableValue value = GetFullValue(variable, c.angular);
        EXPECT_EQ(std::wstring(value.Make(c.format, 2).c_str()), c.text) << c.display;
    }
    EquParVar::Variable angle;
    angle.value = 30;
    angle.tolerance = T{0.5, -0.5, L"h6", T::qualification | T::deviations};
    const VariableValue value = GetFullValue(angle, true);
    EXPECT_TRUE(value.m_qualification.empty());
    EXPECT_FALSE(value.m_showQualification);
    EXPECT_DOUBLE_EQ(value.m_upperDeviation, 0.5);
}

// A numbered parameter of an object: the variable it follows as its text, else its number.
class OneParameter final : public IfVariableParametersOwner, public RcBaseSafe
{
public:
    void* QueryInterfaceCast(unsigned) const override { return nullptr; }
    bool HasVarParameter(std::wstring_view) const override { return false; }
    bool GetVarParameter(unsigned id, VarDouble& out) const override
    {
        if (id != 42002)
            return false;
        out = parameter;
        return true;
    }
    VarDouble parameter;
};

TEST(VariableValue, OfAnObjectsParameter)
{
    OneParameter owner;
    owner.parameter.value = 2.5;
    EXPECT_EQ(std::wstring(GetFullValue(owner, 42002, false).Make(1, 2).c_str()), L"2,5");
    owner.parameter.expression = L"Radius";
    const VariableValue bound = GetFullValue(owner, 42002, false);
    EXPECT_EQ(bound.m_valueText, L"Radius");
    EXPECT_DOUBLE_EQ(bound.m_nominal, 2.5);
    EXPECT_FALSE(bound.m_showDeviations);
    EXPECT_TRUE(GetFullValue(owner, 7, false).IsEmpty()) << "no such parameter";
}

} // namespace
