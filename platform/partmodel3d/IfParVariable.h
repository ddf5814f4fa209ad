#pragma once
// A variable as the editors and commands hand it around: its name, definition, value, comment
// and tolerance when it was taken. Counted; it answers no interface but the root.
#include <optional>
#include <string>

#include "basekit/IfSomething.h"
#include "partmodel3d/EquParVar.h"

class IfParVariable : public IfSomething
{
public:
    virtual const std::wstring& GetName() const = 0;
    virtual double GetValue() const = 0;
    // Empty for a plain value.
    virtual const std::wstring& GetExpression() const = 0;
    virtual const std::wstring& GetComment() const = 0;
    // None when no tolerance applies.
    virtual const std::optional<EquParVar::Tolerance>& GetTolerance() const = 0;

    // 0 when both are the same variable, defined and valued alike with the same comment and
    // tolerance; else the sign orders them by name, expression, value, comment and tolerance in
    // turn. Values compare
    // exactly (in the total order of doubles), so any change of a value is a difference.
    int Compare(const IfParVariable& other) const;
};
