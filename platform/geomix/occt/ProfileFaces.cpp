#include "geomix/occt/ProfileFaces.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/CurveEdges.h"
#include "geomix/occt/ThinWall.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

namespace geomix::occt {
namespace {

bool LiesInPlane(const MbCurve3D& curve, const MbPlacement3D& place)
{
    constexpr int samples = 8;
    for (int i = 0; i <= samples; ++i) {
        MbCartPoint3D point;
        curve.PointOn(curve.GetTMin() + (curve.GetTMax() - curve.GetTMin()) * i / samples, point);
        if (std::abs((point - place.GetOrigin()).Dot(place.GetAxisZ())) > Math::lengthEpsilon)
            return false;
    }
    return true;
}

bool IsInExtent(const MbPlanarProfile& profile)
{
    if (!Math::IsPlacement(profile.GetPlacement()))
        return false;
    for (std::size_t i = 0; i < profile.GetContoursCount(); ++i) {
        const MbContour3D& contour = profile.GetContour(i);
        for (std::size_t k = 0; k < contour.GetSegmentsCount(); ++k)
            if (!geomix::occt::IsInExtent(contour.GetSegment(k)))
                return false;
    }
    return true;
}

// A wire of the contour's segments, each edge as the wire holds it named after its segment.
MbResultType MakeWire(const MbContour3D& contour, const MbSNameMaker& names,
                      const MbPlacement3D& place, TopoDS_Wire& wire, ProfileFaces& result,
                      bool open = false)
{
    if (!open && !contour.IsClosed())
        return rt_OpenContour;
    BRepBuilderAPI_MakeWire maker;
    for (std::size_t i = 0; i < contour.GetSegmentsCount(); ++i) {
        const MbCurve3D& segment = contour.GetSegment(i);
        if (!LiesInPlane(segment, place))
            return rt_NotPlanar;
        const std::optional<TopoDS_Edge> edge = MakeEdge(segment);
        if (!edge)
            return rt_ParameterError;
        maker.Add(*edge);
        if (!maker.IsDone())
            return rt_OpenContour;
        // The wire may have replaced the edge to share a vertex with its neighbour.
        result.edgeNames.Bind(maker.Edge(), names.GetSimpleName(i));
    }
    wire = maker.Wire();
    if (!open && !BRep_Tool::IsClosed(wire))
        return rt_OpenContour;
    return rt_Success;
}

gp_Pnt PointOnWire(const TopoDS_Wire& wire)
{
    TopoDS_Iterator it(wire);
    const BRepAdaptor_Curve curve(TopoDS::Edge(it.Value()));
    return curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
}

} // namespace

SimpleName RegionKey(const TopoDS_Wire& wire, const ProfileFaces& result)
{
    SimpleName key = MbName::noId;
    for (TopoDS_Iterator it(wire); it.More(); it.Next())
        key = std::min(key, result.edgeNames.Find(it.Value()));
    return key;
}

MbResultType MakeProfileFaces(const MbPlanarProfile& profile, ProfileFaces& result)
{
    const std::size_t count = profile.GetContoursCount();
    if (count == 0 || !IsInExtent(profile))
        return rt_ParameterError;
    const gp_Pln plane(gp_Ax3(ToAx2(profile.GetPlacement())));
    // One open contour makes a thin wall's band along it.
    if (count == 1 && profile.GetThinWall() && !profile.GetContour(0).IsClosed()) {
        TopoDS_Wire spine;
        if (const MbResultType made = MakeWire(profile.GetContour(0), profile.GetSegmentNames(0),
                                               profile.GetPlacement(), spine, result, true);
            made != rt_Success)
            return made;
        return MakeOpenThinWall(*profile.GetThinWall(), plane, spine, result);
    }

    // Each contour alone, as the finite face it bounds: its wire in that face is the contour
    // turned counter-clockwise about the plane's normal.
    std::vector<TopoDS_Wire> wires(count);
    std::vector<TopoDS_Face> alone(count);
    for (std::size_t i = 0; i < count; ++i) {
        TopoDS_Wire wire;
        const MbResultType made = MakeWire(profile.GetContour(i), profile.GetSegmentNames(i),
                                           profile.GetPlacement(), wire, result);
        if (made != rt_Success)
            return made;
        BRepBuilderAPI_MakeFace face(plane, wire, true);
        if (!face.IsDone())
            return rt_SelfIntersection;
        alone[i] = face.Face();
        wires[i] = BRepTools::OuterWire(alone[i]);
    }

    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (BRepExtrema_DistShapeShape(wires[i], wires[j]).Value() <= Math::lengthEpsilon)
                return rt_SelfIntersection;

    // Depth = how many other contours enclose a contour: even depths bound regions, odd ones
    // cut holes into the region of depth one less that encloses them.
    std::vector<std::vector<std::size_t>> enclosing(count);
    for (std::size_t j = 0; j < count; ++j)
        for (std::size_t i = 0; i < count; ++i)
            if (i != j &&
                BRepClass_FaceClassifier(alone[i], PointOnWire(wires[j]), Math::lengthEpsilon)
                        .State() == TopAbs_IN)
                enclosing[j].push_back(i);

    BRep_Builder builder;
    builder.MakeCompound(result.shape);
    for (std::size_t outer = 0; outer < count; ++outer) {
        if (enclosing[outer].size() % 2 != 0)
            continue;
        BRepBuilderAPI_MakeFace region(plane, wires[outer], true);
        for (std::size_t hole = 0; hole < count; ++hole) {
            const auto& around = enclosing[hole];
            if (around.size() == enclosing[outer].size() + 1 &&
                std::find(around.begin(), around.end(), outer) != around.end())
                region.Add(TopoDS::Wire(wires[hole].Reversed()));
        }
        if (!region.IsDone() || !BRepCheck_Analyzer(region.Face()).IsValid())
            return rt_SelfIntersection;
        result.faces.push_back(region.Face());
        result.regionKeys.push_back(RegionKey(wires[outer], result));
        builder.Add(result.shape, region.Face());
    }
    return profile.GetThinWall() ? MakeThinWall(*profile.GetThinWall(), result) : rt_Success;
}

} // namespace geomix::occt
