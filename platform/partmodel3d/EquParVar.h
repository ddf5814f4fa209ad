#pragma once
// The variables and equations of a part: an ordered list of named variables, each either a
// plain value or an expression over other variables (model::expr). Recalculate evaluates the
// expressions in dependency order; a variable whose expression fails (syntax, unknown name,
// a cycle, division by zero...) keeps its last value and carries the error until a later
// recalculation succeeds.
//
// Names are unique (compared exactly) and must be good variable names. The container belongs
// to its part's rebuild result; it is changed inside model changes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "partmodel3d/Expression.h"

class EquParVar
{
public:
    enum class Error {
        none,
        badName, // not a good variable name, or already used
        notFound,
        expression, // see Variable::error
        cycle,      // the expression depends on itself, or on a variable that does
    };

    // How far a variable's value may lie from its nominal: its upper and lower deviation, its
    // qualification (a fit designation) and how it is shown (display bits: limits shows the two
    // limit values instead of the deviations, qualification the qualification, deviations the
    // tolerance at all).
    struct Tolerance
    {
        static constexpr std::uint32_t limits = 4, qualification = 8, deviations = 16;

        double upper = 0;
        double lower = 0;
        std::wstring qualificationName;
        std::uint32_t display = qualification | deviations;

        bool operator==(const Tolerance&) const = default;
    };

    struct Variable
    {
        std::wstring name;
        std::wstring expression; // empty for a plain value
        double value = 0;
        std::wstring comment;
        Error state = Error::none; // result of the last recalculation
        model::expr::Error error =
            model::expr::Error::none;         // the expression's error when state is expression
        std::optional<Tolerance> tolerance{}; // none: no tolerance applies
    };

    // Adds a plain variable at the end.
    Error Add(std::wstring_view name, double value, std::wstring_view comment = {});
    // Adds a variable defined by an expression; it is evaluated by the next Recalculate.
    Error AddExpression(std::wstring_view name, std::wstring_view expression,
                        std::wstring_view comment = {});
    Error SetValue(std::wstring_view name, double value); // drops any expression
    Error SetExpression(std::wstring_view name, std::wstring_view expression);
    Error Remove(std::wstring_view name);
    // Gives the variable a tolerance, or takes it away; its value is left as it is.
    Error SetTolerance(std::wstring_view name, std::optional<Tolerance> tolerance);
    void Clear() { m_variables.clear(); }

    const Variable* Find(std::wstring_view name) const;
    const std::vector<Variable>& GetVariables() const { return m_variables; }
    std::size_t Count() const { return m_variables.size(); }

    // Evaluates every expression; answers whether all succeeded.
    bool Recalculate();

    // Evaluates a text over the current values (for records whose parameters are expressions).
    model::expr::Result Evaluate(std::wstring_view expression) const;

    bool operator==(const EquParVar& other) const;

private:
    Variable* FindMutable(std::wstring_view name);

    std::vector<Variable> m_variables;
};

bool operator==(const EquParVar::Variable& a, const EquParVar::Variable& b);
