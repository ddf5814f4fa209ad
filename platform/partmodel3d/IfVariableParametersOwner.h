#pragma once
// An object whose parameters may be bound to variables: each bound parameter answers to a
// variable name, which no variable of the part the object stands in may take as well.
#include <string_view>

#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/VarDouble.h"

class IfFeature;

class IfVariableParametersOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfVariableParametersOwner;

    // Whether one of its parameters is bound to the variable of that name (compared exactly, as
    // variable names are).
    virtual bool HasVarParameter(std::wstring_view name) const = 0;

    // The parameter of that id (42002 a fillet's radius, 42139 a pipe's outer diameter...):
    // false when the object has none. Owners of no numbered parameters keep these answers.
    virtual bool GetVarParameter(unsigned /*id*/, VarDouble& /*out*/) const { return false; }
    // Writes the value of the parameter of that id, its in-range flag following (VarDouble.h).
    virtual VarWrite SetVarValue(unsigned /*id*/, double /*value*/) { return VarWrite::Missing; }
    virtual bool SetVarLimits(unsigned /*id*/, double /*lower*/, double /*upper*/) { return false; }
    virtual bool SetVarExpression(unsigned /*id*/, std::wstring /*expression*/) { return false; }
};

// The owner of a parameter bound to the variable of that name that the feature is; null when the
// feature owns no variable parameters or none of that name.
IfVariableParametersOwner* FindVarParameterAbs(const IfFeature& feature, std::wstring_view name);
