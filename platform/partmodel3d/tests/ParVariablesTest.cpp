#include <gtest/gtest.h>

#include "partmodel3d/DocParamVariables.h"

namespace {

struct Variable
{
    const char* differs;
    const wchar_t* name;
    const wchar_t* expression;
    double value;
    const wchar_t* comment;
};

constexpr Variable sample{"", L"a", L"1 + 1", 2, L"width"};

SPtr<IfParVariable> Take(const Variable& v)
{
    EquParVar store;
    store.Add(v.name, v.value, v.comment);
    store.SetExpression(v.name, v.expression);
    return (*GetParVariables(store))[0];
}

class ParVariableCompare : public testing::TestWithParam<Variable>
{
};

TEST_P(ParVariableCompare, AnyDifferenceCompares)
{
    const SPtr<IfParVariable> before = Take(sample);
    const SPtr<IfParVariable> after = Take(GetParam());
    EXPECT_EQ(before->Compare(*Take(sample)), 0);
    EXPECT_NE(before->Compare(*after), 0);
    EXPECT_EQ(before->Compare(*after), -after->Compare(*before));
}

INSTANTIATE_TEST_SUITE_P(Fields, ParVariableCompare,
                         testing::Values(Variable{"name", L"b", L"1 + 1", 2, L"width"},
                                         Variable{"expression", L"a", L"2", 2, L"width"},
                                         Variable{"value", L"a", L"1 + 1", 2.000001, L"width"},
                                         Variable{"comment", L"a", L"1 + 1", 2, L"depth"}),
                         [](const testing::TestParamInfo<Variable>& info) {
                             return std::string(info.param.differs);
                         });

TEST(ParVariables, AreTakenAndDoNotFollowTheStore)
{
    EquParVar variables;
    variables.Add(L"a", 2);
    const auto taken = *GetParVariables(variables);
    variables.SetValue(L"a", 5);
    variables.Add(L"b", 1);
    ASSERT_EQ(taken.Count(), 1u);
    EXPECT_EQ(taken[0]->GetValue(), 2.0);
}

} // namespace
