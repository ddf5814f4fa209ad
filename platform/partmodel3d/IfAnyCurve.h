#pragma once
// A curve object of a part (a segment, an arc, a spline, a polyline...): its curve.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/InterfaceIds.h"

class IfAnyCurve : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfAnyCurve;

    // The curve in the coordinates of the object's part: one curve for a curve of one edge, a
    // contour (MbContour3D) of its segments for a curve of several; null while it has none.
    virtual SPtr<const MbCurve3D> GetCurve() const = 0;
};
