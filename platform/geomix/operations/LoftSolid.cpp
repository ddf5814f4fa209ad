#include "geomix/operations/LoftSolid.h"

#include "geomix/Math.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/CurveEdges.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/PipeShell.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepTools.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_Edge.hxx>

#include <algorithm>
#include <vector>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

namespace {

// The closed wire's edges in their run, from the one whose start is nearest the point; the
// edges are the wire's own, so their names hold.
TopoDS_Wire StartingAt(const TopoDS_Wire& wire, const gp_Pnt& point, std::size_t& edges)
{
    std::vector<TopoDS_Edge> run;
    std::size_t nearest = 0;
    double distance = 0.0;
    for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) {
        const double away = BRep_Tool::Pnt(it.CurrentVertex()).Distance(point);
        if (run.empty() || away < distance) {
            nearest = run.size();
            distance = away;
        }
        run.push_back(it.Current());
    }
    TopoDS_Wire started;
    BRep_Builder builder;
    builder.MakeWire(started);
    for (std::size_t i = 0; i < run.size(); ++i)
        builder.Add(started, run[(nearest + i) % run.size()]);
    started.Closed(true);
    edges = run.size();
    return started;
}

// The wire's edges in their run, the edge nearest the point split there (its pieces taking its
// name) unless the point is nearest one of its ends.
std::vector<TopoDS_Edge> SplitAt(const std::vector<TopoDS_Edge>& run, const gp_Pnt& point,
                                 NCollection_DataMap<TopoDS_Shape, SimpleName,
                                                     TopTools_ShapeMapHasher>& edgeNames,
                                 TopTools_MapOfShape& coupled)
{
    std::size_t nearest = run.size();
    double distance = 0.0, at = 0.0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        double first = 0.0, last = 0.0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(run[i], first, last);
        if (curve.IsNull())
            continue;
        GeomAPI_ProjectPointOnCurve projection(point, curve, first, last);
        if (projection.NbPoints() == 0)
            continue;
        if (nearest == run.size() || projection.LowerDistance() < distance) {
            nearest = i;
            distance = projection.LowerDistance();
            at = projection.LowerDistanceParameter();
        }
    }
    if (nearest == run.size())
        return run;
    const TopoDS_Edge& edge = run[nearest];
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    const gp_Pnt split = curve->Value(at);
    const TopoDS_Vertex start = TopExp::FirstVertex(edge), end = TopExp::LastVertex(edge);
    for (const TopoDS_Vertex& onEnd : {start, end})
        if (split.Distance(BRep_Tool::Pnt(onEnd)) <= Math::lengthEpsilon) {
            coupled.Add(onEnd);
            return run;
        }
    const TopoDS_Vertex middle = BRepBuilderAPI_MakeVertex(split);
    coupled.Add(middle);
    std::vector<TopoDS_Edge> pieces;
    if (start.IsSame(end) && !coupled.Contains(start) && curve->IsPeriodic()) {
        // A whole circle: its seam moves to the first point instead of staying as a vertex that
        // no other section has.
        pieces.push_back(BRepBuilderAPI_MakeEdge(curve, middle, middle, at, at + curve->Period()));
    } else {
        pieces.push_back(BRepBuilderAPI_MakeEdge(curve, start, middle, first, at));
        pieces.push_back(BRepBuilderAPI_MakeEdge(curve, middle, end, at, last));
    }
    if (edge.Orientation() == TopAbs_REVERSED) {
        std::reverse(pieces.begin(), pieces.end());
        for (TopoDS_Edge& piece : pieces)
            piece.Reverse();
    }
    if (const SimpleName* name = edgeNames.Seek(edge)) {
        const SimpleName kept = *name;
        for (const TopoDS_Edge& piece : pieces)
            edgeNames.Bind(piece, kept);
    }
    std::vector<TopoDS_Edge> split_run(run.begin(), run.begin() + static_cast<long>(nearest));
    split_run.insert(split_run.end(), pieces.begin(), pieces.end());
    split_run.insert(split_run.end(), run.begin() + static_cast<long>(nearest) + 1, run.end());
    return split_run;
}

TopoDS_Wire WireOf(const std::vector<TopoDS_Edge>& run)
{
    TopoDS_Wire wire;
    BRep_Builder builder;
    builder.MakeWire(wire);
    for (const TopoDS_Edge& edge : run)
        builder.Add(wire, edge);
    wire.Closed(true);
    return wire;
}

// Sections moved along a centre line.
MbResultType AlongCentreLine(const std::vector<const MbPlanarProfile*>& sections,
                             const MbLoftCentreLine& centreLine, const MbSNameMaker& names,
                             SPtr<MbSolid>& result, bool solid)
{
    using namespace geomix::occt;
    if (sections.size() < 2)
        return rt_ParameterError;
    return Guarded([&] {
        TopoDS_Wire spine;
        if (!MakePathWire(centreLine, spine))
            return rt_ParameterError;
        std::vector<TopoDS_Wire> wires;
        ProfileFaces first;
        if (const MbResultType made = Outlines(sections, wires, first); made != rt_Success)
            return made;
        return PipeShellSolid(spine, wires, first, TopoDS_Shape(), names, solid, result);
    });
}

} // namespace

MbResultType LoftSolid(const std::vector<const MbPlanarProfile*>& sections, bool closed,
                       const MbSNameMaker& names, SPtr<MbSolid>& result, bool solid,
                       const std::vector<MbCartPoint3D>& startPoints,
                       const std::vector<MbLoftCoupling>& couplings,
                       const MbLoftCentreLine& centreLine)
{
    using namespace geomix::occt;
    result.reset();
    if (!centreLine.empty())
        return closed || !startPoints.empty() || !couplings.empty()
                   ? rt_ParameterError
                   : AlongCentreLine(sections, centreLine, names, result, solid);
    if (sections.size() < (closed ? 3u : 2u) ||
        (!startPoints.empty() && startPoints.size() != sections.size()) ||
        std::any_of(couplings.begin(), couplings.end(), [&](const MbLoftCoupling& coupling) {
            return coupling.size() != sections.size();
        }))
        return rt_ParameterError;
    const bool matched = !startPoints.empty() || !couplings.empty();
    return Guarded([&] {
        BRepOffsetAPI_ThruSections loft(solid, false);
        // Given start points or couplings, the sections are taken as they start; else OCCT
        // matches them.
        loft.CheckCompatibility(!matched);
        std::vector<TopoDS_Wire> wires;
        ProfileFaces first;
        if (const MbResultType made = Outlines(sections, wires, first); made != rt_Success)
            return made;
        std::size_t edgeCount = 0;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            TopoDS_Wire& wire = wires[i];
            if (matched) {
                std::vector<TopoDS_Edge> run;
                for (BRepTools_WireExplorer it(wire); it.More(); it.Next())
                    run.push_back(it.Current());
                // Only the first section's names are read: the others' pieces need none.
                NCollection_DataMap<TopoDS_Shape, SimpleName, TopTools_ShapeMapHasher> unread;
                TopTools_MapOfShape coupled;
                for (const MbLoftCoupling& coupling : couplings)
                    run = SplitAt(run, ToPnt(coupling[i]), i == 0 ? first.edgeNames : unread,
                                  coupled);
                const MbCartPoint3D& start =
                    startPoints.empty() ? couplings.front()[i] : startPoints[i];
                std::size_t edges = 0;
                wire = StartingAt(WireOf(run), ToPnt(start), edges);
                if (i > 0 && edges != edgeCount)
                    return rt_ParameterError;
                edgeCount = edges;
            }
            loft.AddWire(wire);
        }
        const TopoDS_Wire& firstWire = wires.front();
        if (closed)
            loft.AddWire(firstWire);
        loft.Build();
        if (!loft.IsDone() || !IsValidResult(loft.Shape()))
            return rt_Error;

        auto data = std::make_unique<ShapeData>(loft.Shape());
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (TopExp_Explorer it(firstWire, TopAbs_EDGE); it.More(); it.Next()) {
            const SimpleName* segment = first.edgeNames.Seek(it.Current());
            if (!segment)
                continue;
            const TopoDS_Shape& side = loft.GeneratedFace(it.Current());
            if (!side.IsNull())
                NameFace(*data, faceNames, side,
                         names.MakeFaceName(*segment, MbItemRole::lateralFace));
        }
        if (solid && !closed)
            NameEnds(*data, faceNames, loft.FirstShape(), loft.LastShape(), names);
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
