#pragma once
// A segment drawn for a while, offered to picks by its painter: along X at the bottom of the
// fixtures' box, from x -20 to 30, in the coordinates of the component it is seen in.
#include "basekit/RcBase.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfPainter3D.h"

class TemporarySegment final : public IfPainter3D, public IfAnyCurve, public RcBaseSafe
{
public:
    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = const_cast<TemporarySegment*>(this);
        if (id == 0 || id == IfPainter3D::InterfaceId)
            return static_cast<IfPainter3D*>(self);
        return id == IfAnyCurve::InterfaceId ? static_cast<IfAnyCurve*>(self) : nullptr;
    }
    ObjectClass GetObjClass() const override { return ObjectClass(22); }
    SPtr<const MbCurve3D> GetCurve() const override
    {
        return SPtr<const MbCurve3D>(
            new MbLineSegment3D(MbCartPoint3D(-20, 0, 0), MbCartPoint3D(30, 0, 0)));
    }
};
