#pragma once
// A component that names the collection its views show alone.
#include <string>

#include "basekit/IfSomething.h"

class IfCollectionName : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2184;
    virtual std::wstring GetCollectionName() const = 0;
};
