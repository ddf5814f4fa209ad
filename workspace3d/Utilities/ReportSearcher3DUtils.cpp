#include "workspace3d/Utilities/ReportSearcher3DUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/Expression.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "uishell/HostJournal.h"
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

namespace {

// Declares the variable of the top component of the embodiment at the path.
InsertVariableResult Declare(const std::wstring& name, D3Document& doc, bool enable,
                             D3Document& propertyDoc, const MbPath& path)
{
    InsertVariableResult result;
    if (name.empty())
        return result;
    result.name = name;
    if (!model::expr::IsGoodVariableName(name)) {
        result.code = EquVarsErrors::badName;
        return result;
    }
    const IfComponent* top = doc.GetTopComponent(false, path);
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

// "1.2" as the path of ids 1, 2; the empty text is the main embodiment's path.
std::optional<MbPath> ParsePath(const std::wstring& text)
{
    MbPath path;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(L'.', start), text.size());
        const std::wstring id = text.substr(start, end - start);
        if (id.empty() || id.size() > 9 ||
            !std::all_of(id.begin(), id.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
            return std::nullopt;
        path.Add(static_cast<SimpleName>(std::stoul(id)));
        start = end + 1;
    }
    return path;
}

// The variables the dialog offers in the embodiment: those of its top component that the
// filter passes, in order.
std::wstring OfferedVariables(const D3Document& doc, const MbPath& path, const VarsFilter& filter)
{
    std::wstring offered;
    const IfComponent* top = doc.GetTopComponent(false, path);
    const PartRebuildResult* part = top ? top->ReturnPartRebuildResult() : nullptr;
    if (!part)
        return offered;
    for (const EquParVar::Variable& variable : part->GetEquParVar().GetVariables())
        if (!filter || filter(variable))
            offered += (offered.empty() ? L"" : L", ") + variable.name;
    return offered;
}

} // namespace

InsertVariableResult InsertVariableByName(const std::wstring& name, D3Document& doc, bool enable,
                                          D3Document& propertyDoc)
{
    return Declare(name, doc, enable, propertyDoc, doc.GetEmbodiments().GetCurrentPath());
}

InsertVariableResult InsertVariableWithDlg(const VarsFilter& filter, void*, D3Document& doc,
                                           bool enable, D3Document& propertyDoc)
{
    const MbPath current = doc.GetEmbodiments().GetCurrentPath();
    hostjournal::Record("insertVarLink", OfferedVariables(doc, current, filter));
    const std::optional<std::wstring> answer = hostjournal::NextAnswer("insertVarLink");
    if (!answer || answer->empty())
        return {};
    const std::size_t bar = answer->find(L'|');
    const std::wstring name = answer->substr(0, bar);
    const std::optional<MbPath> path =
        bar == std::wstring::npos ? std::optional<MbPath>(current) : ParsePath(answer->substr(bar + 1));
    if (!path)
        return {};
    // Only an offered variable can be chosen.
    const IfComponent* top = doc.GetTopComponent(false, *path);
    const EquParVar::Variable* variable = top ? FindVariable(*top, name) : nullptr;
    if (!variable || (filter && !filter(*variable)))
        return {};
    return Declare(name, doc, enable, propertyDoc, *path);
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
