#pragma once
// A process with a title (the caption of its panel) and its panel (a placeholder the derived
// process owns); the base of every command process.
#include "cmdengine/PrProcess.h"

#include <map>
#include <string>
#include <tuple>

class PrPlaceholderConnector;

class PrWProcessAlias : public PrProcess
{
public:
    PrWProcessAlias(PrManager* manager, unsigned id, TResId title, PrObject* object,
                    PPrState* states)
        : PrProcess(manager, id, states, object), m_title(std::move(title))
    {
    }
    PrWProcessAlias(PrProcess* parent, unsigned id, TResId title, PrObject* object,
                    PPrState* states)
        : PrProcess(parent, id, states, object), m_title(std::move(title))
    {
    }

    const TResId& GetTitle() const { return m_title; }
    // The panel of the process; null when its controls are shown in its owner's panel.
    PrPlaceholderConnector* GetPlaceholder() const { return m_placeholder; }
    void SetPlaceholder(PrPlaceholderConnector* placeholder) { m_placeholder = placeholder; }

private:
    TResId m_title;
    PrPlaceholderConnector* m_placeholder = nullptr;
};

// The texts typed into the expression controls of parameters: by parameter, control index and
// item key.
class PrVarParamProcess : public PrWProcessAlias
{
public:
    using PrWProcessAlias::PrWProcessAlias;
    using ExpressionKey = std::tuple<const PrParam*, unsigned, unsigned>;

    // The expression text; empty when none was typed.
    std::wstring GetParamExpression(const PrParam& param, unsigned control,
                                    unsigned item = 0) const;
    void SetParamExpression(const PrParam& param, unsigned control, std::wstring text,
                            unsigned item = 0);
    // Visits the parameters that show expression controls, in parameter order.
    void ExpressionParametersIterator(const std::function<void(PrParam&)>& visit) const;

private:
    std::map<ExpressionKey, std::wstring> m_expressions;
};
