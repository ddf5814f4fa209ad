#pragma once
// The variables of a part (its EquParVar) as the editors reach them: a view over the variables,
// which stay in the one store. A view changes nothing by itself; adding through it writes the
// store, which for a part's variables belongs inside a model change.
#include <cstddef>
#include <string_view>

#include "basekit/SPtr.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/IfParVariable.h"

class DocParamVariables
{
public:
    explicit DocParamVariables(EquParVar& variables) : m_variables(&variables) {}

    // The variable of that name with its present value; null when there is none.
    SPtr<IfParVariable> FindVariable(std::wstring_view name) const;
    EquParVar::Error Add(std::wstring_view name, double value) const
    {
        return m_variables->Add(name, value);
    }
    // Every variable, whether a plain value or defined by an equation.
    std::size_t Count() const { return m_variables->Count(); }

    EquParVar& GetEquParVar() const { return *m_variables; }

private:
    EquParVar* m_variables;
};
