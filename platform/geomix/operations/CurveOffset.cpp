#include "geomix/operations/CurveOffset.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/OcctCurve.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Geom_OffsetCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>

namespace {

using namespace geomix::occt;

// The wire of the contour's segments in its running sense; false for a segment OCCT has no
// curve for or a gap.
bool ContourWire(const MbContour3D& contour, TopoDS_Wire& wire)
{
    BRepBuilderAPI_MakeWire make;
    for (std::size_t i = 0; i < contour.GetSegmentsCount(); ++i) {
        const Handle(Geom_Curve) curve = GeomCurveOf(contour.GetSegment(i));
        if (curve.IsNull())
            return false;
        BRepBuilderAPI_MakeEdge edge(curve, curve->FirstParameter(), curve->LastParameter());
        if (!edge.IsDone())
            return false;
        make.Add(contour.IsSegmentTurned(i) ? TopoDS::Edge(edge.Edge().Reversed()) : edge.Edge());
        if (!make.IsDone())
            return false;
    }
    wire = make.Wire();
    return true;
}

// The single wire of an offset's result; false for none or several.
bool SingleWire(const TopoDS_Shape& shape, TopoDS_Wire& wire)
{
    int count = 0;
    for (TopExp_Explorer it(shape, TopAbs_WIRE); it.More(); it.Next(), ++count)
        wire = TopoDS::Wire(it.Current());
    return count == 1;
}

double DistanceTo(const TopoDS_Shape& shape, const MbCartPoint3D& point)
{
    BRepExtrema_DistShapeShape distance(BRepBuilderAPI_MakeVertex(ToPnt(point)).Vertex(), shape);
    return distance.IsDone() ? distance.Value() : HUGE_VAL;
}

MbResultType OffsetContour(const MbContour3D& contour, double distance, const MbVector3D& normal,
                           SPtr<const MbCurve3D>& result)
{
    TopoDS_Wire spine;
    if (!contour.IsConnected() || !ContourWire(contour, spine))
        return rt_Error;
    // Where the middle of the first segment must go: OCCT picks the side by the plane it finds
    // for the wire.
    MbCartPoint3D middle;
    MbVector3D tangent;
    contour.PointOn(0.5, middle);
    contour.FirstDer(0.5, tangent);
    MbVector3D side = tangent.Cross(normal);
    if (!side.Normalize())
        return rt_Error;
    const MbCartPoint3D target = middle + side * distance;
    TopoDS_Wire offset;
    for (const double signedDistance : {distance, -distance}) {
        BRepOffsetAPI_MakeOffset make(spine, GeomAbs_Arc, !contour.IsClosed());
        make.Perform(signedDistance);
        if (!make.IsDone() || !SingleWire(make.Shape(), offset))
            return rt_Error;
        if (DistanceTo(offset, target) <= std::max(Math::metricRegion, 1e-7 * std::abs(distance)))
            break;
        offset.Nullify();
    }
    if (offset.IsNull())
        return rt_Error;
    auto made = SPtr<MbContour3D>(new MbContour3D);
    for (BRepTools_WireExplorer it(offset); it.More(); it.Next()) {
        double first = 0.0, last = 0.0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(it.Current(), first, last);
        if (curve.IsNull())
            return rt_Error;
        made->AddSegment(SPtr<const MbCurve3D>(new OcctCurve(curve, first, last)));
    }
    result = made;
    return rt_Success;
}

} // namespace

MbResultType OffsetCurve(const MbCurve3D& curve, double distance, const MbVector3D& normal,
                         SPtr<const MbCurve3D>& result)
{
    using namespace geomix::occt;
    result.reset();
    if (!std::isfinite(distance) || std::abs(distance) > Math::maxLength ||
        !Math::IsDirection(normal))
        return rt_ParameterError;
    if (const auto* contour = dynamic_cast<const MbContour3D*>(&curve))
        return Guarded([&] { return OffsetContour(*contour, distance, normal, result); });
    return Guarded([&] {
        const Handle(Geom_Curve) basis = GeomCurveOf(curve);
        if (basis.IsNull())
            return rt_Error;
        const Handle(Geom_Curve) offset = new Geom_OffsetCurve(basis, distance, ToDir(normal));
        result = SPtr<const MbCurve3D>(
            new OcctCurve(offset, offset->FirstParameter(), offset->LastParameter()));
        return rt_Success;
    });
}
