#include "partmodel3d/DocParamVariables.h"

#include <string>

#include "basekit/RcBase.h"

namespace {

class TakenVariable final : public IfParVariable, public RcBaseSafe
{
public:
    TakenVariable(std::wstring name, double value) : m_name(std::move(name)), m_value(value) {}

    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == IfSomething::InterfaceId ? const_cast<TakenVariable*>(this) : nullptr;
    }
    const std::wstring& GetName() const override { return m_name; }
    double GetValue() const override { return m_value; }

private:
    std::wstring m_name;
    double m_value;
};

} // namespace

SPtr<IfParVariable> DocParamVariables::FindVariable(std::wstring_view name) const
{
    const EquParVar::Variable* variable = m_variables->Find(name);
    if (!variable)
        return {};
    return SPtr<IfParVariable>(new TakenVariable(variable->name, variable->value));
}
