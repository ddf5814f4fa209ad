#include "partmodel3d/DocParamVariables.h"

#include <string>

#include "basekit/RcBase.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

class TakenVariable final : public IfParVariable, public RcBaseSafe
{
public:
    explicit TakenVariable(const EquParVar::Variable& variable)
        : m_name(variable.name), m_expression(variable.expression), m_value(variable.value),
          m_comment(variable.comment), m_tolerance(variable.tolerance)
    {
    }

    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == IfSomething::InterfaceId ? const_cast<TakenVariable*>(this) : nullptr;
    }
    const std::wstring& GetName() const override { return m_name; }
    double GetValue() const override { return m_value; }
    const std::wstring& GetExpression() const override { return m_expression; }
    const std::wstring& GetComment() const override { return m_comment; }
    const std::optional<EquParVar::Tolerance>& GetTolerance() const override
    {
        return m_tolerance;
    }

private:
    std::wstring m_name;
    std::wstring m_expression;
    double m_value;
    std::wstring m_comment;
    std::optional<EquParVar::Tolerance> m_tolerance;
};

} // namespace

SPtr<IfParVariable> DocParamVariables::FindVariable(std::wstring_view name) const
{
    const EquParVar::Variable* variable = m_variables->Find(name);
    if (!variable)
        return {};
    return SPtr<IfParVariable>(new TakenVariable(*variable));
}

std::optional<IFC_Array<IfParVariable>> GetParVariables(const EquParVar& variables)
{
    IFC_Array<IfParVariable> taken;
    if (!taken.Reserve(variables.Count(), false))
        return std::nullopt;
    for (const EquParVar::Variable& variable : variables.GetVariables()) {
        const SPtr<IfParVariable> one(new TakenVariable(variable));
        if (!taken.Add(one.get()))
            return std::nullopt;
    }
    return taken;
}

std::optional<IFC_Array<IfParVariable>> GetParVariables(const IfComponent& component)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return std::nullopt;
    return GetParVariables(part->GetEquParVar());
}
