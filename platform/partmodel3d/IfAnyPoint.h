#pragma once
// A point object of a part, or a vertex of built geometry: where it lies.
#include "basekit/IfSomething.h"
#include "geomix/MbCartPoint3D.h"
#include "partmodel3d/InterfaceIds.h"

class IfAnyPoint : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfAnyPoint;

    // In the coordinates of the object's part.
    virtual MbCartPoint3D GetCartPoint() const = 0;
};
