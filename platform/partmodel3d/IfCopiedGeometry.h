#pragma once
// Geometry copied into a part from a source object (of the same part or of another component).
#include "basekit/IfSomething.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/InterfaceIds.h"

class IfCopiedGeometry : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCopiedGeometry;

    // The source object with the component that holds it; empty when the source is gone.
    virtual CompTrObject<IfSomething> GetSourceObject() const = 0;
};
