#include "partmodel3d/AlgEquations.h"

#include <algorithm>

std::size_t AlgEquations::Count() const
{
    const auto& variables = m_variables->GetVariables();
    return static_cast<std::size_t>(std::count_if(
        variables.begin(), variables.end(), [](const auto& v) { return !v.expression.empty(); }));
}
