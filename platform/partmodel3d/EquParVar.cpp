#include "partmodel3d/EquParVar.h"

#include <algorithm>
#include <functional>

bool operator==(const EquParVar::Variable& a, const EquParVar::Variable& b)
{
    return a.name == b.name && a.expression == b.expression && a.value == b.value &&
           a.comment == b.comment && a.state == b.state && a.error == b.error &&
           a.tolerance == b.tolerance;
}

EquParVar::Error EquParVar::Add(std::wstring_view name, double value, std::wstring_view comment)
{
    if (!model::expr::IsGoodVariableName(name) || Find(name))
        return Error::badName;
    m_variables.push_back(Variable{std::wstring(name), {}, value, std::wstring(comment)});
    return Error::none;
}

EquParVar::Error EquParVar::AddExpression(std::wstring_view name, std::wstring_view expression,
                                          std::wstring_view comment)
{
    if (const Error error = Add(name, 0, comment); error != Error::none)
        return error;
    m_variables.back().expression = expression;
    return Error::none;
}

EquParVar::Error EquParVar::SetValue(std::wstring_view name, double value)
{
    Variable* variable = FindMutable(name);
    if (!variable)
        return Error::notFound;
    variable->expression.clear();
    variable->value = value;
    variable->state = Error::none;
    variable->error = model::expr::Error::none;
    return Error::none;
}

EquParVar::Error EquParVar::SetExpression(std::wstring_view name, std::wstring_view expression)
{
    Variable* variable = FindMutable(name);
    if (!variable)
        return Error::notFound;
    variable->expression = expression;
    return Error::none;
}

EquParVar::Error EquParVar::Remove(std::wstring_view name)
{
    const auto removed =
        std::erase_if(m_variables, [&](const Variable& v) { return v.name == name; });
    return removed ? Error::none : Error::notFound;
}

const EquParVar::Variable* EquParVar::Find(std::wstring_view name) const
{
    for (const Variable& variable : m_variables)
        if (variable.name == name)
            return &variable;
    return nullptr;
}

EquParVar::Error EquParVar::SetTolerance(std::wstring_view name, std::optional<Tolerance> tolerance)
{
    Variable* variable = FindMutable(name);
    if (!variable)
        return Error::notFound;
    variable->tolerance = std::move(tolerance);
    return Error::none;
}

EquParVar::Variable* EquParVar::FindMutable(std::wstring_view name)
{
    return const_cast<Variable*>(Find(name));
}

bool EquParVar::Recalculate()
{
    enum class Mark { unvisited, visiting, done };
    std::vector<Mark> marks(m_variables.size(), Mark::unvisited);
    bool allGood = true;

    const auto indexOf = [&](std::wstring_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < m_variables.size(); ++i)
            if (m_variables[i].name == name)
                return i;
        return std::nullopt;
    };

    // Depth-first over the dependencies, so each expression sees its inputs already computed.
    std::function<bool(std::size_t)> visit = [&](std::size_t i) -> bool {
        Variable& variable = m_variables[i];
        if (marks[i] == Mark::done)
            return variable.state == Error::none;
        if (marks[i] == Mark::visiting) {
            variable.state = Error::cycle;
            return false;
        }
        marks[i] = Mark::visiting;
        bool inCycle = false;
        if (!variable.expression.empty()) {
            if (const auto names = model::expr::ReferencedNames(variable.expression))
                for (const std::wstring& name : *names)
                    if (const auto input = indexOf(name); input && !visit(*input))
                        inCycle = inCycle || m_variables[*input].state == Error::cycle;
        }
        if (inCycle)
            variable.state = Error::cycle;
        marks[i] = Mark::done;
        if (variable.state == Error::cycle) {
            allGood = false;
            return false;
        }
        if (variable.expression.empty()) {
            variable.state = Error::none;
            variable.error = model::expr::Error::none;
            return true;
        }
        const model::expr::Result result = Evaluate(variable.expression);
        variable.error = result.error;
        variable.state = result.ok() ? Error::none : Error::expression;
        if (result.ok())
            variable.value = result.value;
        else
            allGood = false;
        return result.ok();
    };

    for (Variable& variable : m_variables)
        variable.state = Error::none;
    for (std::size_t i = 0; i < m_variables.size(); ++i)
        visit(i);
    return allGood;
}

model::expr::Result EquParVar::Evaluate(std::wstring_view expression) const
{
    return model::expr::Evaluate(expression,
                                 [this](std::wstring_view name) -> std::optional<double> {
                                     const Variable* variable = Find(name);
                                     if (!variable || variable->state != Error::none)
                                         return std::nullopt;
                                     return variable->value;
                                 });
}

bool EquParVar::operator==(const EquParVar& other) const
{
    return m_variables == other.m_variables;
}
