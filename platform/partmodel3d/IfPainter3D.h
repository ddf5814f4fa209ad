#pragma once
// A model object that draws itself. Of its operations only the object class is in use: what
// pick filters and the drawing base tell objects apart by (ObjectClass.h).
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/ObjectClass.h"

class IfPainter3D : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfPainter3D;

    virtual ObjectClass GetObjClass() const = 0;
};

// The class an object paints as; 0 for null or an object that does not paint.
inline ObjectClass GetPainterClass(const IfSomething* object)
{
    const IfPainter3D* painter = QueryInterface<IfPainter3D>(object);
    return painter ? painter->GetObjClass() : ObjectClass(0);
}
