#pragma once
// The variables of a part (its EquParVar) as the editors reach them: a view over the variables,
// which stay in the one store. A view changes nothing by itself; adding through it writes the
// store, which for a part's variables belongs inside a model change.
#include <cstddef>
#include <optional>
#include <string_view>

#include "basekit/IFC_Array.h"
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

class IfComponent;

// The store's variables in order, taken now: later changes of the store do not show in them,
// and giving them back to a part (controller::variables::Set) restores the variables as they
// were. None when the list could not get its memory: a shortened list would pass for the whole.
std::optional<IFC_Array<IfParVariable>> GetParVariables(const EquParVar& variables);
// The same for the component's part; none for a component without one.
std::optional<IFC_Array<IfParVariable>> GetParVariables(const IfComponent& component);
