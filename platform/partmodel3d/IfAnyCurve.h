#pragma once
// A curve object of a part (a segment, an arc, a spline, a polyline...), an edge of built
// geometry or a datum axis: its curve, and what the curve is.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/curves/MbCurve3D.h"
#include "partmodel3d/InterfaceIds.h"

class IfAnyCurve : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfAnyCurve;

    // The curve in the coordinates of the object's part: one curve for a curve of one edge, a
    // contour (MbContour3D) of its segments for a curve of several, a line without ends for an
    // axis; null while it has none.
    virtual SPtr<const MbCurve3D> GetCurve() const = 0;

    // Whether the curve has ends (an edge, a segment, an arc), not a line without end (an axis).
    // The kernel's answer for the curve; false while there is none.
    virtual bool IsFinite() const
    {
        const SPtr<const MbCurve3D> curve = GetCurve();
        return curve && curve->IsBounded();
    }
    // Whether the curve is a straight line (a segment, an axis). The kernel's answer for the
    // curve; false while there is none.
    virtual bool IsStraight() const
    {
        const SPtr<const MbCurve3D> curve = GetCurve();
        return curve && curve->IsStraight();
    }
};
