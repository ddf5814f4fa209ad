#pragma once
// A variable as the editors and commands hand it around: its name and its value when it was
// taken. Counted; it answers no interface but the root.
#include <string>

#include "basekit/IfSomething.h"

class IfParVariable : public IfSomething
{
public:
    virtual const std::wstring& GetName() const = 0;
    virtual double GetValue() const = 0;
};
