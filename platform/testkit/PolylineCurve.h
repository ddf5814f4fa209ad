#pragma once
// A curve object for tests of what callers do with curves (IfAnyCurve): a polyline through the
// number of points its record's "points" gives, zig-zagging along the X axis (two points: one
// segment; fewer: no curve). With "plain" set in the record, a plain unit segment instead of a
// contour of one.
#include <memory>

#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/PartObjectFacet.h"

namespace testkit {

class PolylineCurve final : public IfAnyCurve, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override;
    SPtr<const MbCurve3D> GetCurve() const override;
};

// The interface row that gives a kind's objects this curve.
model::InterfaceRow PolylineCurveRow();

} // namespace testkit
