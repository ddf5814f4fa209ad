#include "cmdengine/PrWProcessAlias.h"

std::wstring PrVarParamProcess::GetParamExpression(const PrParam& param, unsigned control,
                                                   unsigned item) const
{
    const auto found = m_expressions.find({&param, control, item});
    return found == m_expressions.end() ? std::wstring() : found->second;
}

void PrVarParamProcess::SetParamExpression(const PrParam& param, unsigned control,
                                           std::wstring text, unsigned item)
{
    if (text.empty())
        m_expressions.erase({&param, control, item});
    else
        m_expressions[{&param, control, item}] = std::move(text);
}

void PrVarParamProcess::ExpressionParametersIterator(
    const std::function<void(PrParam&)>& visit) const
{
    DoForEachParam([&](PrParam* param) {
        if (param->GetExpressionControlsCount() > 0)
            visit(*param);
    });
}
