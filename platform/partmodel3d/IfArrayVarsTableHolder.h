#pragma once
// An array whose copies take parameters from a table of variables.
#include <string>
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfArrayVarsTableHolder : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfArrayVarsTableHolder;

    // Whether the table uses at least one of the variables named.
    virtual bool FindVariables(const std::vector<std::wstring>& names) const = 0;
};
