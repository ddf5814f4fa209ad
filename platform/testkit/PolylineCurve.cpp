#include "testkit/PolylineCurve.h"

#include <cstdint>

#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "partmodel3d/PartObject.h"

namespace testkit {

void* PolylineCurve::InterfacePointer() const
{
    return static_cast<IfAnyCurve*>(const_cast<PolylineCurve*>(this));
}

SPtr<const MbCurve3D> PolylineCurve::GetCurve() const
{
    const ParamRecord& record = Owner().GetRecord();
    const std::int64_t* points = record.GetAs<std::int64_t>("points");
    if (!points || *points < 2)
        return {};
    const bool* plain = record.GetAs<bool>("plain");
    if (plain && *plain)
        return SPtr<const MbCurve3D>(new MbLineSegment3D({0, 0, 0}, {1, 0, 0}));
    auto polyline = SPtr<MbContour3D>(new MbContour3D);
    for (std::int64_t i = 1; i < *points; ++i)
        polyline->AddSegment(SPtr<const MbCurve3D>(
            new MbLineSegment3D({i - 1.0, 0, 0}, {double(i), double(i % 2), 0})));
    return polyline;
}

model::InterfaceRow PolylineCurveRow()
{
    return {iid::IfAnyCurve, [](PartObject& o) { return std::make_unique<PolylineCurve>(o); }};
}

} // namespace testkit
