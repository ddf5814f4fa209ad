#include "featuremodel3d/VariableParameters.h"

#include "partmodel3d/IfVariableParametersOwner.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"

#include <algorithm>
#include <memory>

namespace model::operation {

namespace {

class VariableParametersFacet final : public IfVariableParametersOwner, public PartObjectFacet
{
public:
    VariableParametersFacet(PartObject& owner, std::shared_ptr<const std::vector<VarParameterRow>> rows)
        : PartObjectFacet(owner), m_rows(std::move(rows))
    {
    }

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfVariableParametersOwner*>(const_cast<VariableParametersFacet*>(this));
    }

    bool HasVarParameter(std::wstring_view name) const override
    {
        return std::any_of(m_rows->begin(), m_rows->end(), [&](const VarParameterRow& row) {
            const std::optional<VarDouble> var = var_double::Read(Owner().GetRecord(), row.key);
            return var && !var->expression.empty() && var->expression == name;
        });
    }

    bool GetVarParameter(unsigned id, VarDouble& out) const override
    {
        const VarParameterRow* row = Find(id);
        const std::optional<VarDouble> var =
            row ? var_double::Read(Owner().GetRecord(), row->key) : std::nullopt;
        if (var)
            out = *var;
        return var.has_value();
    }

    VarWrite SetVarValue(unsigned id, double value) override
    {
        VarWrite done = VarWrite::Missing;
        Change(id, [&](ParamRecord& record, const std::string& key) {
            done = var_double::WriteValue(record, key, value);
            return done == VarWrite::Written;
        });
        return done;
    }

    bool SetVarLimits(unsigned id, double lower, double upper) override
    {
        return Change(id, [&](ParamRecord& record, const std::string& key) {
            return var_double::WriteLimits(record, key, lower, upper);
        });
    }

    bool SetVarExpression(unsigned id, std::wstring expression) override
    {
        return Change(id, [&](ParamRecord& record, const std::string& key) {
            return var_double::WriteExpression(record, key, std::move(expression));
        });
    }

private:
    const VarParameterRow* Find(unsigned id) const
    {
        const auto row = std::find_if(m_rows->begin(), m_rows->end(),
                                      [id](const VarParameterRow& r) { return r.id == id; });
        return row == m_rows->end() ? nullptr : &*row;
    }

    // The object takes the changed record only when `write` changed it, so an unchanged value
    // neither touches the object nor asks for a rebuild.
    template <class Write> bool Change(unsigned id, Write write)
    {
        const VarParameterRow* row = Find(id);
        if (!row)
            return false;
        ParamRecord record = Owner().GetRecord();
        if (!write(record, row->key))
            return false;
        Owner().SetRecord(std::move(record));
        return true;
    }

    std::shared_ptr<const std::vector<VarParameterRow>> m_rows;
};

} // namespace

InterfaceRow VariableParametersRow(std::vector<VarParameterRow> rows)
{
    auto shared = std::make_shared<const std::vector<VarParameterRow>>(std::move(rows));
    return {iid::IfVariableParametersOwner, [shared](PartObject& object) {
                return std::make_unique<VariableParametersFacet>(object, shared);
            }};
}

std::vector<VarParameterRow> ThinVarParameters()
{
    return {{42016, "thin.thickness1"}, {42017, "thin.thickness2"}};
}

} // namespace model::operation
