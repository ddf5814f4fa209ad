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
    if (order == 0)
        order = GetTolerance().has_value() <=> other.GetTolerance().has_value();
    if (order == 0 && GetTolerance()) {
        const EquParVar::Tolerance& a = *GetTolerance();
        const EquParVar::Tolerance& b = *other.GetTolerance();
        order = std::strong_order(a.upper, b.upper);
        if (order == 0)
            order = std::strong_order(a.lower, b.lower);
        if (order == 0)
            order = a.qualificationName <=> b.qualificationName;
        if (order == 0)
            order = a.display <=> b.display;
    }
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
