#include "geomix/operations/LoftSolid.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_Edge.hxx>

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

} // namespace

MbResultType LoftSolid(const std::vector<const MbPlanarProfile*>& sections, bool closed,
                       const MbSNameMaker& names, SPtr<MbSolid>& result, bool solid,
                       const std::vector<MbCartPoint3D>& startPoints)
{
    using namespace geomix::occt;
    result.reset();
    if (sections.size() < (closed ? 3u : 2u) ||
        (!startPoints.empty() && startPoints.size() != sections.size()))
        return rt_ParameterError;
    return Guarded([&] {
        BRepOffsetAPI_ThruSections loft(solid, false);
        // Given start points, the sections are taken as they start; else OCCT matches them.
        loft.CheckCompatibility(startPoints.empty());
        std::size_t edgeCount = 0;
        ProfileFaces first;
        TopoDS_Wire firstWire;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            ProfileFaces section;
            if (const MbResultType made = MakeProfileFaces(*sections[i], section);
                made != rt_Success)
                return made;
            if (section.faces.size() != 1)
                return rt_ParameterError;
            TopoDS_Wire wire = BRepTools::OuterWire(section.faces.front());
            if (!startPoints.empty()) {
                std::size_t edges = 0;
                const MbCartPoint3D& at = startPoints[i];
                wire = StartingAt(wire, gp_Pnt(at.x, at.y, at.z), edges);
                if (i > 0 && edges != edgeCount)
                    return rt_ParameterError;
                edgeCount = edges;
            }
            int wires = 0;
            for (TopExp_Explorer it(section.faces.front(), TopAbs_WIRE); it.More(); it.Next())
                ++wires;
            if (wires != 1)
                return rt_ParameterError;
            loft.AddWire(wire);
            if (i == 0) {
                first = section;
                firstWire = wire;
            }
        }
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
        if (solid && !closed) {
            NameFace(*data, faceNames, loft.FirstShape(),
                     names.MakeFaceName(1, MbItemRole::startFace));
            NameFace(*data, faceNames, loft.LastShape(),
                     names.MakeFaceName(1, MbItemRole::endFace));
        }
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
