#include "geomix/occt/GeomCurve.h"

#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbConeSpiral.h"
#include "geomix/curves/MbLine3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/OcctCurve.h"

#include <GC_MakeSegment.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace geomix::occt {

Handle(Geom_Curve) GeomCurveOf(const MbCurve3D& curve)
{
    if (const auto* segment = dynamic_cast<const MbLineSegment3D*>(&curve))
        return Handle(Geom_Curve)(
            GC_MakeSegment(ToPnt(segment->GetPoint1()), ToPnt(segment->GetPoint2())).Value());
    if (const auto* line = dynamic_cast<const MbLine3D*>(&curve))
        return new Geom_Line(ToPnt(line->GetOrigin()), ToDir(line->GetDirection()));
    if (const auto* arc = dynamic_cast<const MbArc3D*>(&curve)) {
        Handle(Geom_Circle) circle = new Geom_Circle(ToAx2(arc->GetPlacement()), arc->GetRadius());
        if (arc->IsClosed())
            return circle;
        return new Geom_TrimmedCurve(circle, arc->GetTMin(), arc->GetTMax());
    }
    if (const auto* nurbs = dynamic_cast<const MbNurbs3D*>(&curve))
        return GeomCurveOf(*nurbs);
    if (const auto* spiral = dynamic_cast<const MbConeSpiral*>(&curve)) {
        const SPtr<const MbNurbs3D> approximation = spiral->GetApproximation();
        return approximation ? GeomCurveOf(*approximation) : nullptr;
    }
    if (const auto* occt = dynamic_cast<const OcctCurve*>(&curve))
        return new Geom_TrimmedCurve(occt->GetGeomCurve(), occt->GetTMin(), occt->GetTMax());
    return nullptr;
}

} // namespace geomix::occt
