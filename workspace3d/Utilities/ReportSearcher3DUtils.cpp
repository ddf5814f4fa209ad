#include "workspace3d/Utilities/ReportSearcher3DUtils.h"

#include <cmath>

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/Expression.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/SysMessageBox.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"

namespace report_seacher {

namespace {

constexpr unsigned exclamationStyle = 48;

const EquParVar::Variable* FindVariable(const IfComponent& top, const std::wstring& name)
{
    const PartRebuildResult* part = top.ReturnPartRebuildResult();
    return part ? part->GetEquParVar().Find(name) : nullptr;
}

} // namespace

InsertVariableResult InsertVariableByName(const std::wstring& name, D3Document& doc, bool enable,
                                          D3Document& propertyDoc)
{
    InsertVariableResult result;
    if (name.empty())
        return result;
    result.name = name;
    if (!model::expr::IsGoodVariableName(name)) {
        result.code = EquVarsErrors::badName;
        return result;
    }
    const IfComponent* top =
        doc.GetTopComponent(false, doc.GetEmbodiments().GetCurrentPath());
    if (!top)
        return result;
    AdditionalPropertyTypeCache& cache = propertyDoc.GetAdditionalPropertyTypeCache();
    if (const IfPropertyDescription* existing = cache.FindByName(name)) {
        const EquParVar::Variable* variable = FindVariable(*top, name);
        result.found = (enable && existing->IsVariable()) || variable;
        if (variable)
            result.value = variable->value;
        result.description = existing;
    } else {
        const PartRebuildResult* part = top->ReturnPartRebuildResult();
        VX_ASSERT_AS(part, "(result)");
        const EquParVar::Variable* variable = FindVariable(*top, name);
        // Only a variable a person gives a value to is declared: one defined by an expression
        // is read only.
        if (variable && variable->expression.empty()) {
            IfPropertyDescription::Data data;
            data.name = name;
            data.valueKind = IfPropertyDescription::realValue;
            data.variable = true;
            result.description = cache.Insert(std::move(data));
            result.value = variable->value;
            result.found = result.description != nullptr;
        }
    }
    if (result.found && result.description)
        result.propertyId = result.description->GetId();
    else if (!result.found)
        result.description = nullptr;
    return result;
}

void ProcessInsertVariableErrorCode(EquVarsErrors code, bool silent)
{
    if (code == EquVarsErrors::none || silent)
        return;
    const std::wstring text = mip_texts::Text(code == EquVarsErrors::exists
                                                  ? mip_texts::IDS_EXIST_VARIABLE
                                                  : mip_texts::IDS_BAD_VARIABLE_NAME);
    if (!text.empty())
        SysMessageBox(text, L"", exclamationStyle, nullptr);
}

bool IsPropEnableReafFromFile(const IfPropertyDescription& description)
{
    const unsigned id = description.GetId();
    if (id <= 28)
        return (0x3f0bfbfu >> id) & 1u;
    return true;
}

bool CheckValue(const SimplePropVal& value, const IfPropertyDescription& description)
{
    if (!description.CanTake(value))
        return false;
    const auto kind = description.GetValueKind();
    if (kind != IfPropertyDescription::realValue && kind != IfPropertyDescription::integerValue)
        return true;
    if (std::abs(description.GetUpper() - description.GetLower()) <= 1e-16)
        return true;
    const double number = value.GetDouble();
    return description.GetLower() <= number && number <= description.GetUpper();
}

} // namespace report_seacher
