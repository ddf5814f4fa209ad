#include "geomix/occt/ThinWall.h"

#include "geomix/ModelExtent.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <vector>

namespace geomix::occt {
namespace {

using EdgeNames = NCollection_DataMap<TopoDS_Shape, SimpleName, TopTools_ShapeMapHasher>;

bool IsThickness(double value)
{
    return std::isfinite(value) && value >= 0.0 && (value == 0.0 || Math::IsLength(value));
}

// The wire itself as its own offset by no distance, its edges named after their segments (plus
// `extra`).
bool KeepWire(const TopoDS_Wire& source, const EdgeNames& names, SimpleName extra,
              TopoDS_Wire& wire, EdgeNames& named)
{
    wire = source;
    for (TopExp_Explorer it(source, TopAbs_EDGE); it.More(); it.Next())
        if (const SimpleName* name = names.Seek(it.Current()))
            named.Bind(it.Current(), *name + extra);
    return true;
}

// The outline of the face moved by `distance` (outwards when positive), its edges named after
// the segments they come from (plus `extra`); false when no single outline is left.
bool Offset(const TopoDS_Face& face, double distance, const EdgeNames& names, SimpleName extra,
            TopoDS_Wire& wire, EdgeNames& named)
{
    const TopoDS_Wire outline = BRepTools::OuterWire(face);
    if (distance == 0.0)
        return KeepWire(outline, names, extra, wire, named);
    BRepOffsetAPI_MakeOffset offset(face, GeomAbs_Intersection);
    offset.Perform(distance);
    if (!offset.IsDone())
        return false;
    int wires = 0;
    for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next(), ++wires)
        wire = TopoDS::Wire(it.Current());
    if (wires != 1)
        return false;
    for (TopExp_Explorer it(outline, TopAbs_EDGE); it.More(); it.Next())
        if (const SimpleName* name = names.Seek(it.Current()))
            for (const TopoDS_Shape& moved : offset.Generated(it.Current()))
                named.Bind(moved, *name + extra);
    return true;
}

// The band of the face's outline: out beyond it, in within it; its edges named (the side of the
// second thickness with MbThinWall::innerName: within the outline, or for a hole's outline
// beyond it) into `bands`.
MbResultType Band(const TopoDS_Face& face, double out, double in, bool hole,
                  const EdgeNames& names, TopoDS_Face& result, ProfileFaces& bands)
{
    TopoDS_Wire outer, inner;
    EdgeNames named;
    const SimpleName outExtra = hole ? MbThinWall::innerName : 0;
    const SimpleName inExtra = hole ? 0 : MbThinWall::innerName;
    if (!Offset(face, out, names, outExtra, outer, named) ||
        !Offset(face, -in, names, inExtra, inner, named))
        return in > 0.0 ? rt_ParameterError : rt_Error;
    const TopoDS_Face outerFace = BRepBuilderAPI_MakeFace(outer, true);
    const TopoDS_Face innerFace = BRepBuilderAPI_MakeFace(inner, true);
    BRepAlgoAPI_Cut band(outerFace, innerFace);
    if (band.HasErrors())
        return rt_Error;
    int faces = 0;
    for (TopExp_Explorer it(band.Shape(), TopAbs_FACE); it.More(); it.Next(), ++faces)
        result = TopoDS::Face(it.Current());
    if (faces != 1)
        return rt_ParameterError;
    // The band's edges are the offsets' own, or what the cut made of them.
    for (EdgeNames::Iterator it(named); it.More(); it.Next()) {
        bands.edgeNames.Bind(it.Key(), it.Value());
        for (const TopoDS_Shape& piece : band.Modified(it.Key()))
            bands.edgeNames.Bind(piece, it.Value());
    }
    return rt_Success;
}

// Whether the point lies on the right of the edge's run (about the plane's normal), seen from
// the edge's middle.
bool OnRight(const TopoDS_Edge& edge, const gp_Pln& plane, const gp_Pnt& point)
{
    const BRepAdaptor_Curve curve(edge);
    gp_Pnt middle;
    gp_Vec tangent;
    curve.D1(0.5 * (curve.FirstParameter() + curve.LastParameter()), middle, tangent);
    if (edge.Orientation() == TopAbs_REVERSED)
        tangent.Reverse();
    const gp_Vec right = tangent.Crossed(gp_Vec(plane.Axis().Direction()));
    return gp_Vec(middle, point).Dot(right) > 0.0;
}

// The open wire moved by `distance` to its right (to its left when negative), its edges named
// after the segments they come from (plus `extra`); false when no single wire is left.
bool OpenOffset(const TopoDS_Wire& spine, const gp_Pln& plane, double distance,
                const EdgeNames& names, SimpleName extra, TopoDS_Wire& wire, EdgeNames& named)
{
    if (distance == 0.0)
        return KeepWire(spine, names, extra, wire, named);
    // OCCT offsets an open wire on the face of its plane, one side only when asked; which side
    // a sign gives depends on how it orients that face, so the side is checked and the offset
    // made again the other way when it lies on the wrong one.
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane, spine, true);
    const BRepTools_WireExplorer firstEdge(spine);
    for (const double sign : {1.0, -1.0}) {
        BRepOffsetAPI_MakeOffset offset(face, GeomAbs_Intersection, true);
        offset.Perform(sign * distance);
        if (!offset.IsDone())
            return false;
        int wires = 0;
        for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next(), ++wires)
            wire = TopoDS::Wire(it.Current());
        const TopTools_ListOfShape& moved = offset.Generated(firstEdge.Current());
        if (wires != 1 || moved.IsEmpty())
            return false;
        const BRepAdaptor_Curve piece(TopoDS::Edge(moved.First()));
        const gp_Pnt point = piece.Value(0.5 * (piece.FirstParameter() + piece.LastParameter()));
        if (OnRight(firstEdge.Current(), plane, point) != (distance > 0.0))
            continue;
        for (TopExp_Explorer it(spine, TopAbs_EDGE); it.More(); it.Next())
            if (const SimpleName* name = names.Seek(it.Current()))
                for (const TopoDS_Shape& generated : offset.Generated(it.Current()))
                    named.Bind(generated, *name + extra);
        // Its ends in the spine's order.
        TopoDS_Vertex start, end;
        TopExp::Vertices(wire, start, end);
        const gp_Pnt spineStart = BRep_Tool::Pnt(TopExp::FirstVertex(firstEdge.Current(), true));
        if (BRep_Tool::Pnt(end).Distance(spineStart) < BRep_Tool::Pnt(start).Distance(spineStart))
            wire.Reverse();
        return true;
    }
    return false;
}

// The straight edge from a to b into the wire, named; false for ends that meet.
bool Cap(const TopoDS_Vertex& a, const TopoDS_Vertex& b, SimpleName name, TopoDS_Wire& band,
         EdgeNames& named)
{
    if (BRep_Tool::Pnt(a).Distance(BRep_Tool::Pnt(b)) <= Math::lengthEpsilon)
        return false;
    const TopoDS_Edge cap = BRepBuilderAPI_MakeEdge(a, b);
    BRep_Builder().Add(band, cap);
    named.Bind(cap, name);
    return true;
}

} // namespace

MbResultType MakeOpenThinWall(const MbThinWall& thin, const gp_Pln& plane,
                              const TopoDS_Wire& spine, ProfileFaces& section)
{
    if (!IsThickness(thin.outside) || !IsThickness(thin.inside) ||
        (thin.outside == 0.0 && thin.inside == 0.0))
        return rt_ParameterError;
    SimpleName first = 0, last = 0;
    bool any = false;
    for (BRepTools_WireExplorer it(spine); it.More(); it.Next()) {
        const SimpleName* name = section.edgeNames.Seek(it.Current());
        if (!name)
            return rt_Error;
        last = *name;
        if (!any)
            first = *name;
        any = true;
    }
    TopoDS_Wire right, left;
    EdgeNames named;
    if (!OpenOffset(spine, plane, thin.outside, section.edgeNames, 0, right, named) ||
        !OpenOffset(spine, plane, -thin.inside, section.edgeNames, MbThinWall::innerName, left,
                    named))
        return rt_Error;
    TopoDS_Vertex rightStart, rightEnd, leftStart, leftEnd;
    TopExp::Vertices(right, rightStart, rightEnd);
    TopExp::Vertices(left, leftStart, leftEnd);
    if (rightStart.IsNull() || leftStart.IsNull())
        return rt_Error;
    // Along the right side, across the end, back along the left side, across the start:
    // counter-clockwise about the plane's normal. The caps join the sides' own end vertices.
    BRep_Builder builder;
    TopoDS_Wire outline;
    builder.MakeWire(outline);
    for (TopoDS_Iterator it(right); it.More(); it.Next())
        builder.Add(outline, it.Value());
    for (TopoDS_Iterator it(left); it.More(); it.Next())
        builder.Add(outline, it.Value().Reversed());
    if (!Cap(rightEnd, leftEnd, last + MbThinWall::endCapName, outline, named) ||
        !Cap(leftStart, rightStart, first + MbThinWall::startCapName, outline, named))
        return rt_SelfIntersection;
    outline.Closed(true);
    BRepBuilderAPI_MakeFace face(plane, outline, true);
    if (!face.IsDone() || !BRepCheck_Analyzer(face.Face()).IsValid())
        return rt_SelfIntersection;
    ProfileFaces result;
    for (TopExp_Explorer it(outline, TopAbs_EDGE); it.More(); it.Next())
        if (const SimpleName* name = named.Seek(it.Current()))
            result.edgeNames.Bind(it.Current(), *name);
    builder.MakeCompound(result.shape);
    builder.Add(result.shape, face.Face());
    result.faces.push_back(face.Face());
    result.regionKeys.push_back(first);
    section = std::move(result);
    return rt_Success;
}

MbResultType MakeThinWall(const MbThinWall& thin, ProfileFaces& section)
{
    if (!IsThickness(thin.outside) || !IsThickness(thin.inside) ||
        (thin.outside == 0.0 && thin.inside == 0.0))
        return rt_ParameterError;
    ProfileFaces bands;
    BRep_Builder builder;
    builder.MakeCompound(bands.shape);
    for (std::size_t k = 0; k < section.faces.size(); ++k) {
        const TopoDS_Face& face = section.faces[k];
        const TopoDS_Wire outline = BRepTools::OuterWire(face);
        gp_Pln plane = BRepAdaptor_Surface(face).Plane();
        if (face.Orientation() == TopAbs_REVERSED)
            plane.SetAxis(plane.Axis().Reversed());
        std::vector<TopoDS_Face> regionBands;
        for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next()) {
            const TopoDS_Wire wire = TopoDS::Wire(it.Current());
            // A hole's outline bounds a face of its own turned the other way: the wall's
            // outside lies in the hole, its inside in the region.
            const bool hole = !wire.IsSame(outline);
            const TopoDS_Face alone = BRepBuilderAPI_MakeFace(
                plane, hole ? TopoDS::Wire(wire.Reversed()) : wire, true);
            const double out = hole ? thin.inside : thin.outside;
            const double in = hole ? thin.outside : thin.inside;
            TopoDS_Face band;
            const MbResultType made = Band(alone, out, in, hole, section.edgeNames, band, bands);
            if (made != rt_Success)
                return made;
            for (const TopoDS_Face& other : regionBands)
                if (BRepExtrema_DistShapeShape(other, band).Value() <= Math::lengthEpsilon)
                    return rt_ParameterError;
            regionBands.push_back(band);
            bands.faces.push_back(band);
            bands.regionKeys.push_back(hole ? RegionKey(wire, section) : section.regionKeys[k]);
            builder.Add(bands.shape, band);
        }
    }
    section = std::move(bands);
    return rt_Success;
}

} // namespace geomix::occt
