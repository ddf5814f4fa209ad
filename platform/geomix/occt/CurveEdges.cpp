#include "geomix/occt/CurveEdges.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/OcctCurve.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <cmath>

namespace geomix::occt {

bool IsInExtent(const MbCurve3D& curve)
{
    if (const auto* line = dynamic_cast<const MbLineSegment3D*>(&curve))
        return Math::IsInExtent(line->GetPoint1()) && Math::IsInExtent(line->GetPoint2());
    if (const auto* arc = dynamic_cast<const MbArc3D*>(&curve))
        return Math::IsPlacement(arc->GetPlacement()) && Math::IsRadius(arc->GetRadius()) &&
               std::isfinite(arc->GetTMin()) && std::isfinite(arc->GetTMax());
    return true;
}

std::optional<TopoDS_Edge> MakeEdge(const MbCurve3D& curve)
{
    if (const auto* line = dynamic_cast<const MbLineSegment3D*>(&curve)) {
        BRepBuilderAPI_MakeEdge edge(ToPnt(line->GetPoint1()), ToPnt(line->GetPoint2()));
        if (edge.IsDone())
            return edge.Edge();
    } else if (const auto* arc = dynamic_cast<const MbArc3D*>(&curve)) {
        const gp_Circ circle(ToAx2(arc->GetPlacement()), arc->GetRadius());
        BRepBuilderAPI_MakeEdge edge =
            arc->IsClosed() ? BRepBuilderAPI_MakeEdge(circle)
                            : BRepBuilderAPI_MakeEdge(circle, arc->GetTMin(), arc->GetTMax());
        if (edge.IsDone())
            return edge.Edge();
    } else if (const auto* other = dynamic_cast<const OcctCurve*>(&curve)) {
        BRepBuilderAPI_MakeEdge edge(other->GetGeomCurve(), other->GetTMin(), other->GetTMax());
        if (edge.IsDone())
            return edge.Edge();
    }
    return std::nullopt;
}

TopoDS_Shape MakeCurveShape(const MbCurve3D& curve)
{
    const auto* contour = dynamic_cast<const MbContour3D*>(&curve);
    if (!contour) {
        const std::optional<TopoDS_Edge> edge = MakeEdge(curve);
        return edge ? TopoDS_Shape(*edge) : TopoDS_Shape();
    }
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (std::size_t i = 0; i < contour->GetSegmentsCount(); ++i) {
        const TopoDS_Shape segment = MakeCurveShape(contour->GetSegment(i));
        if (segment.IsNull())
            return {};
        builder.Add(compound, segment);
    }
    return compound;
}

bool MakePathWire(const std::vector<const MbCurve3D*>& curves, TopoDS_Wire& wire)
{
    std::vector<const MbCurve3D*> pieces;
    for (const MbCurve3D* curve : curves) {
        if (const auto* contour = dynamic_cast<const MbContour3D*>(curve)) {
            for (std::size_t i = 0; i < contour->GetSegmentsCount(); ++i)
                pieces.push_back(&contour->GetSegment(i));
        } else if (curve) {
            pieces.push_back(curve);
        }
    }
    if (pieces.empty())
        return false;
    BRepBuilderAPI_MakeWire path;
    for (const MbCurve3D* piece : pieces) {
        if (!IsInExtent(*piece))
            return false;
        const std::optional<TopoDS_Edge> edge = MakeEdge(*piece);
        if (!edge)
            return false;
        path.Add(*edge);
        if (path.Error() != BRepBuilderAPI_WireDone)
            return false;
    }
    wire = path.Wire();
    return true;
}

} // namespace geomix::occt
