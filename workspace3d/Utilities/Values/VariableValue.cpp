#include "workspace3d/Utilities/Values/VariableValue.h"

#include <cmath>
#include <cwchar>
#include <iterator>

namespace {

constexpr double tiny = 1e-7;

// printf-style fixed notation with the given number of decimals, optionally signed.
std::wstring Fixed(double value, int decimals, bool sign = false)
{
    wchar_t buffer[512];
    std::swprintf(buffer, std::size(buffer), sign ? L"%+.*f" : L"%.*f", decimals, value);
    return buffer;
}

bool Below(double value)
{
    return std::abs(value) < tiny;
}

void TrimZeros(std::wstring& text)
{
    if (text.find(L'.') == std::wstring::npos)
        return;
    while (!text.empty() && text.back() == L'0')
        text.pop_back();
    if (!text.empty() && text.back() == L'.')
        text.pop_back();
}

void Commas(std::wstring& text)
{
    for (wchar_t& c : text)
        if (c == L'.')
            c = L',';
}

std::wstring NumberText(double value, int decimals)
{
    std::wstring text = Fixed(value, decimals);
    TrimZeros(text);
    if (text == L"-0")
        text = L"0";
    Commas(text);
    return text;
}

// A deviation with its sign; nothing for one that comes out as zero.
std::wstring DeviationText(double value)
{
    std::wstring text = Fixed(value, 10, true);
    TrimZeros(text);
    if (text == L"+0" || text == L"-0")
        return {};
    Commas(text);
    return text;
}

// Angles in decimal degrees; deviations with their sign.
std::wstring AngleText(double value, int precision, bool sign)
{
    std::wstring text = NumberText(value, precision);
    if (sign && !text.starts_with(L'-'))
        text.insert(text.begin(), L'+');
    return text + L"\u00B0";
}

} // namespace

old::string VariableValue::Make(ValueFormat format, int precision) const
{
    if (IsEmpty())
        return old::string();
    if (precision == -1 || !(format & 8))
        precision = DefaultPrecision;
    const bool markup = (format & 8) != 0;
    auto valueText = [&](double v) {
        return m_angular ? AngleText(v, precision, false) : NumberText(v, precision);
    };
    auto deviationText = [&](double v) {
        return m_angular ? AngleText(v, precision, true) : DeviationText(v);
    };

    std::wstring text;
    if (format & 1)
        text += valueText(m_nominal);
    bool qualificationWritten = false;
    if ((format & 2) && !m_angular && m_showQualification) {
        text += m_qualification;
        qualificationWritten = !m_qualification.empty();
    }
    if (!(format & 4) || !m_showDeviations)
        return old::string(text);

    const double up = m_upperDeviation, low = m_lowerDeviation;
    auto pair = [&](bool inMarkup) {
        if (m_angular || Below(up) || Below(low)) {
            const std::wstring upText = Below(up) ? std::wstring() : deviationText(up);
            const std::wstring lowText = Below(low) ? std::wstring() : deviationText(low);
            std::wstring result = upText;
            if (inMarkup || (!upText.empty() && !lowText.empty()))
                result += L";";
            result += lowText;
            const bool single = upText.empty() != lowText.empty();
            if (inMarkup && single && !m_angular && qualificationWritten)
                result = L"(" + result + L")";
            return result;
        }
        std::wstring upText = Fixed(up, 10, true);
        std::wstring lowText = Fixed(low, 10, true);
        if (!inMarkup) {
            TrimZeros(upText);
            TrimZeros(lowText);
        } else {
            // Both keep the same number of decimals.
            while (!upText.empty() && !lowText.empty() && upText.back() == L'0' &&
                   lowText.back() == L'0') {
                upText.pop_back();
                lowText.pop_back();
            }
            if (upText.ends_with(L'.'))
                upText.pop_back();
            if (lowText.ends_with(L'.'))
                lowText.pop_back();
        }
        Commas(upText);
        Commas(lowText);
        return upText + L";" + lowText;
    };

    if (m_limits) {
        text += L"(" + valueText(m_nominal + low) + L";" + valueText(m_nominal + up) + L")";
    } else if (Below(up) && Below(low)) {
    } else if (!markup) {
        text += L"(" + pair(false) + L")";
    } else if (Below(up + low)) {
        std::wstring magnitude = m_angular ? AngleText(std::abs(low), precision, true).substr(1)
                                           : NumberText(std::abs(low), 10);
        text += qualificationWritten ? L"(\u00B1" + magnitude + L")" : L"\u00B1" + magnitude;
    } else {
        const bool open = qualificationWritten && !Below(up) && !Below(low);
        if (open)
            text += L"(";
        text += L"$m" + pair(true) + L"$";
        if (open)
            text += L")";
    }
    return old::string(text);
}

namespace {

// A value without tolerance: the expression it follows as its text, else the number.
VariableValue Plain(double nominal, const std::wstring& expression, bool angular)
{
    VariableValue value;
    value.m_nominal = nominal;
    value.m_valueText = expression.empty() ? NumberText(nominal, 10) : expression;
    value.m_angular = angular;
    return value;
}

} // namespace

VariableValue GetFullValue(const EquParVar::Variable& variable, bool angular)
{
    VariableValue value;
    value.m_nominal = variable.value;
    value.m_valueText =
        variable.expression.empty() ? NumberText(variable.value, 10) : variable.expression;
    value.m_angular = angular;
    if (const std::optional<EquParVar::Tolerance>& tolerance = variable.tolerance) {
        value.m_upperDeviation = tolerance->upper;
        value.m_lowerDeviation = tolerance->lower;
        if (!angular)
            value.m_qualification = tolerance->qualificationName;
        value.m_limits = (tolerance->display & EquParVar::Tolerance::limits) != 0;
        value.m_showQualification =
            !angular && (tolerance->display & EquParVar::Tolerance::qualification) != 0;
        value.m_showDeviations = (tolerance->display & EquParVar::Tolerance::deviations) != 0;
    }
    return value;
}

VariableValue GetFullValue(const VarDouble& variable, bool angular)
{
    return Plain(variable.value, variable.expression, angular);
}

VariableValue GetFullValue(const IfVariableParametersOwner& owner, unsigned id, bool angular)
{
    VarDouble parameter;
    return owner.GetVarParameter(id, parameter) ? GetFullValue(parameter, angular)
                                                : VariableValue();
}

VariableValue::PropValue GetPropValue(const VariableValue& value)
{
    return {{"value", value.m_valueText},
            {"nominal", value.m_nominal},
            {"qualName", value.m_qualification},
            {"low", value.m_lowerDeviation},
            {"high", value.m_upperDeviation},
            {"limit", value.m_limits},
            {"viewQual", value.m_showQualification},
            {"viewDiv", value.m_showDeviations},
            {"angular", value.m_angular}};
}

bool SetPropValue(VariableValue& value, const VariableValue::PropValue& tree)
{
    auto get = [&tree](const char* key, auto& out) {
        const auto it = tree.find(key);
        using T = std::decay_t<decltype(out)>;
        if (it == tree.end() || !std::holds_alternative<T>(it->second))
            return false;
        out = std::get<T>(it->second);
        return true;
    };
    VariableValue read;
    if (!get("value", read.m_valueText) || !get("nominal", read.m_nominal) ||
        !get("qualName", read.m_qualification) || !get("low", read.m_lowerDeviation) ||
        !get("high", read.m_upperDeviation) || !get("limit", read.m_limits) ||
        !get("viewQual", read.m_showQualification) || !get("viewDiv", read.m_showDeviations) ||
        !get("angular", read.m_angular))
        return false;
    value = read;
    return true;
}
