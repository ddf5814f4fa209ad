#pragma once
// The operation that copies geometry of another product into a part: the product-data key it
// gives to what it copied.
#include "basekit/IfSomething.h"
#include "basekit/OldString.h"
#include "partmodel3d/InterfaceIds.h"

class IfComponent;

class IfCopyGeometryOperation : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCopyGeometryOperation;

    // The key of the copied product as seen from the component that holds the copy; a string
    // without text when the copy has none there.
    virtual old::string GetComponentKey(const IfComponent& component) const = 0;
};
