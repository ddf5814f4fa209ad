#include "partmodel3d/IfParVariable.h"

#include <compare>

int IfParVariable::Compare(const IfParVariable& other) const
{
    std::strong_ordering order = GetName() <=> other.GetName();
    if (order == 0)
        order = GetExpression() <=> other.GetExpression();
    if (order == 0)
        order = std::strong_order(GetValue(), other.GetValue());
    if (order == 0)
        order = GetComment() <=> other.GetComment();
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
