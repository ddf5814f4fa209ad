#pragma once
// The equations of a part: its variables defined by an expression, seen in the part's one store
// of variables (EquParVar). As DocParamVariables, a view: adding through it writes the store.
#include <cstddef>
#include <string_view>

#include "partmodel3d/EquParVar.h"

class AlgEquations
{
public:
    explicit AlgEquations(EquParVar& variables) : m_variables(&variables) {}

    // A variable defined by the expression; it is evaluated by the store's next Recalculate.
    EquParVar::Error Add(std::wstring_view name, std::wstring_view expression) const
    {
        return m_variables->AddExpression(name, expression);
    }
    std::size_t Count() const;

    EquParVar& GetEquParVar() const { return *m_variables; }

private:
    EquParVar* m_variables;
};
