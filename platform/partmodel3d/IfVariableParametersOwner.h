#pragma once
// An object whose parameters may be bound to variables: each bound parameter answers to a
// variable name, which no variable of the part the object stands in may take as well.
#include <string_view>

#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfFeature;

class IfVariableParametersOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfVariableParametersOwner;

    // Whether one of its parameters is bound to the variable of that name (compared exactly, as
    // variable names are).
    virtual bool HasVarParameter(std::wstring_view name) const = 0;
};

// The owner of a parameter bound to the variable of that name that the feature is; null when the
// feature owns no variable parameters or none of that name.
IfVariableParametersOwner* FindVarParameterAbs(const IfFeature& feature, std::wstring_view name);
