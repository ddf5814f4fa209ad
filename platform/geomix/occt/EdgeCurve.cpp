#include "geomix/occt/EdgeCurve.h"

#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/OcctCurve.h"

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>

namespace geomix::occt {

SPtr<const MbCurve3D> CurveOf(const TopoDS_Edge& edge)
{
    if (BRep_Tool::Degenerated(edge))
        return {};
    double first = 0.0, last = 0.0;
    // Located: the curve is a copy in model space when the edge carries a location.
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull())
        return {};
    const GeomAdaptor_Curve adaptor(curve, first, last);
    switch (adaptor.GetType()) {
    case GeomAbs_Line:
        return SPtr<const MbCurve3D>(
            new MbLineSegment3D(ToPoint(adaptor.Value(first)), ToPoint(adaptor.Value(last))));
    case GeomAbs_Circle: {
        // Both measure the angle from the system's X axis about its Z axis.
        const gp_Circ circle = adaptor.Circle();
        return SPtr<const MbCurve3D>(
            new MbArc3D(ToPlacement(gp_Ax3(circle.Position())), circle.Radius(), first, last));
    }
    default:
        return SPtr<const MbCurve3D>(new OcctCurve(std::move(curve), first, last));
    }
}

} // namespace geomix::occt
