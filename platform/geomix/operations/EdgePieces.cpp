#include "geomix/operations/EdgePieces.h"

#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/EdgeCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <limits>

namespace {

using geomix::occt::ShapeData;
using geomix::occt::ShellAssembly;

gp_Trsf ToTrsf(const MbMatrix3D& m)
{
    gp_Trsf trsf;
    trsf.SetValues(m.El(0, 0), m.El(1, 0), m.El(2, 0), m.El(3, 0), //
                   m.El(0, 1), m.El(1, 1), m.El(2, 1), m.El(3, 1), //
                   m.El(0, 2), m.El(1, 2), m.El(2, 2), m.El(3, 2));
    return trsf;
}

TopoDS_Shape Placed(const TopoDS_Shape& shape, const MbMatrix3D& placement)
{
    if (placement.IsSingle())
        return shape;
    return BRepBuilderAPI_Transform(shape, ToTrsf(placement), true).Shape();
}

// The OCCT edge of a kernel edge of the body; null when the edge is not the body's.
TopoDS_Edge EdgeOf(const MbSolid& body, const MbCurveEdge& edge)
{
    std::vector<const MbCurveEdge*> edges;
    body.GetEdges(edges);
    const auto it = std::find(edges.begin(), edges.end(), &edge);
    if (it == edges.end())
        return TopoDS_Edge();
    return TopoDS::Edge(ShellAssembly::DataOf(body).edges(int(it - edges.begin()) + 1));
}

// Parameters on `edge` strictly inside its range where edges of `other` meet it.
void Crossings(const TopoDS_Edge& edge, const Bnd_Box& edgeBox, const TopoDS_Shape& other,
               double first, double last, std::vector<double>& params)
{
    const double tol = 1e-6;
    const double inner = (last - first) * 1e-6;
    for (TopExp_Explorer it(other, TopAbs_EDGE); it.More(); it.Next()) {
        const TopoDS_Edge& crossing = TopoDS::Edge(it.Current());
        if (crossing.IsSame(edge) || BRep_Tool::Degenerated(crossing))
            continue;
        Bnd_Box box;
        BRepBndLib::Add(crossing, box);
        if (box.IsOut(edgeBox))
            continue;
        BRepExtrema_DistShapeShape distance(edge, crossing);
        if (!distance.IsDone() || distance.Value() > tol)
            continue;
        for (int s = 1; s <= distance.NbSolution(); ++s) {
            if (distance.SupportTypeShape1(s) != BRepExtrema_IsOnEdge)
                continue;
            double t = 0.0;
            distance.ParOnEdgeS1(s, t);
            if (t > first + inner && t < last - inner)
                params.push_back(t);
        }
    }
}

bool SamePlacement(const MbMatrix3D& a, const MbMatrix3D& b)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            if (a.El(row, column) != b.El(row, column))
                return false;
    return true;
}

} // namespace

MbResultType CutEdgePiece(const MbSolid& body, const MbCurveEdge& edge, const MbMatrix3D& placement,
                          const std::vector<MbPlacedSolid>& others, const MbCartPoint3D& origin,
                          const MbVector3D& direction, MbEdgePiece& piece)
{
    piece = MbEdgePiece();
    if (!Math::IsInExtent(origin) || !Math::IsDirection(direction))
        return rt_ParameterError;
    return geomix::occt::Guarded([&] {
        const TopoDS_Edge own = EdgeOf(body, edge);
        if (own.IsNull() || BRep_Tool::Degenerated(own))
            return rt_ParameterError;
        const TopoDS_Edge placed = TopoDS::Edge(Placed(own, placement));
        double first = 0.0;
        double last = 0.0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(placed, first, last);
        if (curve.IsNull())
            return rt_ParameterError;
        Bnd_Box edgeBox;
        BRepBndLib::Add(placed, edgeBox);
        edgeBox.Enlarge(1e-6);

        std::vector<double> params;
        Crossings(placed, edgeBox, Placed(ShellAssembly::DataOf(body).shape, placement), first,
                  last, params);
        for (const MbPlacedSolid& other : others)
            // The body itself is done above; the same body placed elsewhere is another.
            if (other.solid && !(other.solid == &body && SamePlacement(other.placement, placement)))
                Crossings(placed, edgeBox,
                          Placed(ShellAssembly::DataOf(*other.solid).shape, other.placement),
                          first, last, params);
        params.push_back(first);
        params.push_back(last);
        std::sort(params.begin(), params.end());
        params.erase(std::unique(params.begin(), params.end(),
                                 [](double a, double b) { return b - a < 1e-9; }),
                     params.end());
        piece.cut = params.size() > 2;

        const gp_Lin line(geomix::occt::ToPnt(origin), geomix::occt::ToDir(direction));
        const TopoDS_Edge lineEdge = BRepBuilderAPI_MakeEdge(line, -1e6, 1e6);
        double best = std::numeric_limits<double>::infinity();
        TopoDS_Edge nearest;
        for (std::size_t i = 0; i + 1 < params.size(); ++i) {
            const TopoDS_Edge part = BRepBuilderAPI_MakeEdge(curve, params[i], params[i + 1]);
            BRepExtrema_DistShapeShape distance(part, lineEdge);
            if (distance.IsDone() && distance.Value() < best) {
                best = distance.Value();
                nearest = part;
                piece.tMin = params[i];
                piece.tMax = params[i + 1];
            }
        }
        if (nearest.IsNull())
            return rt_Error;
        piece.curve = geomix::occt::CurveOf(nearest);
        return rt_Success;
    });
}
