#include "geomix/occt/ThinWall.h"

#include "geomix/ModelExtent.h"

#include <BRepAdaptor_Surface.hxx>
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

// The outline of the face moved by `distance` (outwards when positive), its edges named after
// the segments they come from (plus `extra`); false when no single outline is left.
bool Offset(const TopoDS_Face& face, double distance, const EdgeNames& names, SimpleName extra,
            TopoDS_Wire& wire, EdgeNames& named)
{
    const TopoDS_Wire outline = BRepTools::OuterWire(face);
    if (distance == 0.0) {
        wire = outline;
        for (TopExp_Explorer it(outline, TopAbs_EDGE); it.More(); it.Next())
            if (const SimpleName* name = names.Seek(it.Current()))
                named.Bind(it.Current(), *name + extra);
        return true;
    }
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

} // namespace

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
