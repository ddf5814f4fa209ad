#include "geomix/operations/HoleSolid.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/NamedItems.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS_Compound.hxx>
#include <TopTools_ListOfShape.hxx>

#include <cmath>

namespace {

using namespace geomix::occt;

bool IsSection(const MbHoleSection& section)
{
    const std::vector<MbCartPoint>& points = section.points;
    if (points.size() < 3 || std::abs(points.front().x) > Math::lengthEpsilon ||
        std::abs(points.back().x) > Math::lengthEpsilon)
        return false;
    for (const MbCartPoint& point : points)
        if (!Math::IsInExtent(point) || point.x < -Math::lengthEpsilon)
            return false;
    return !section.bottomCentre || Math::IsInExtent(*section.bottomCentre);
}

// The section's point in the XZ plane of the hole's own coordinates.
gp_Pnt At(const MbCartPoint& point)
{
    return gp_Pnt(std::max(point.x, 0.0), 0.0, point.y);
}

// The solid turned from the section about Z, with its faces by segment.
MbResultType Turn(const MbHoleSection& section, TopoDS_Shape& solid,
                  std::vector<TopTools_ListOfShape>& faces)
{
    const std::vector<MbCartPoint>& points = section.points;
    std::vector<TopoDS_Edge> segments;
    BRepBuilderAPI_MakeWire wire;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const gp_Pnt from = At(points[k]), to = At(points[k + 1]);
        if (from.Distance(to) < Math::lengthEpsilon)
            return rt_ParameterError;
        TopoDS_Edge edge;
        if (section.bottomCentre && k + 2 == points.size()) {
            const gp_Pnt centre = At(*section.bottomCentre);
            const double radius = centre.Distance(from);
            if (std::abs(centre.Distance(to) - radius) > Math::lengthEpsilon)
                return rt_ParameterError;
            // The arc bulges away from the hole: through its circle's point halfway.
            const gp_Vec middle =
                gp_Vec(centre, from).Normalized() + gp_Vec(centre, to).Normalized();
            if (middle.Magnitude() < Math::lengthEpsilon)
                return rt_ParameterError;
            const gp_Pnt through = centre.Translated(middle.Normalized() * radius);
            edge = BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(from, through, to).Value());
        } else {
            edge = BRepBuilderAPI_MakeEdge(from, to);
        }
        wire.Add(edge);
        // The wire joins the segments' ends through new vertices: its edge is the one turned.
        segments.push_back(wire.Edge());
    }
    if (At(points.front()).Distance(At(points.back())) >= Math::lengthEpsilon)
        wire.Add(BRepBuilderAPI_MakeEdge(At(points.back()), At(points.front())));
    if (!wire.IsDone())
        return rt_SelfIntersection;
    BRepBuilderAPI_MakeFace face(wire.Wire(), true);
    if (!face.IsDone())
        return rt_SelfIntersection;
    BRepPrimAPI_MakeRevol revolved(face.Face(), gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)));
    if (!revolved.IsDone())
        return rt_Error;
    solid = revolved.Shape();
    faces.clear();
    for (const TopoDS_Edge& segment : segments)
        faces.push_back(revolved.Generated(segment));
    return rt_Success;
}

} // namespace

MbResultType HoleSolid(const std::vector<MbHolePosition>& holes, const MbSNameMaker& names,
                       SPtr<MbSolid>& result)
{
    result.reset();
    if (holes.empty())
        return rt_ParameterError;
    for (const MbHolePosition& hole : holes)
        if (!IsSection(hole.section) || !Math::IsPlacement(hole.placement))
            return rt_ParameterError;

    return Guarded([&] {
        TopoDS_Compound tool;
        BRep_Builder builder;
        builder.MakeCompound(tool);
        std::vector<std::pair<TopoDS_Shape, MbName>> named;
        for (std::size_t p = 0; p < holes.size(); ++p) {
            TopoDS_Shape turned;
            std::vector<TopTools_ListOfShape> faces;
            if (const MbResultType made = Turn(holes[p].section, turned, faces);
                made != rt_Success)
                return made;
            gp_Trsf place;
            place.SetTransformation(gp_Ax3(ToAx2(holes[p].placement)), gp_Ax3());
            BRepBuilderAPI_Transform moved(turned, place, true);
            builder.Add(tool, moved.Shape());
            for (std::size_t k = 0; k < faces.size(); ++k)
                for (const TopoDS_Shape& face : faces[k])
                    named.emplace_back(moved.ModifiedShape(face),
                                       names.MakeFaceName(static_cast<SimpleName>(256 * p + k + 1),
                                                          MbItemRole::lateralFace));
        }
        if (!IsValidResult(tool))
            return rt_Error;
        auto data = std::make_unique<ShapeData>(tool);
        std::vector<MbName> faceNames(static_cast<std::size_t>(data->faces.Extent()));
        for (const auto& [face, name] : named)
            NameFace(*data, faceNames, face, name);
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return rt_Success;
    });
}
