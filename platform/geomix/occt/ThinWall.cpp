#include "geomix/occt/ThinWall.h"

#include "geomix/ModelExtent.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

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
        int wires = 0;
        for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next())
            ++wires;
        if (wires != 1)
            return rt_ParameterError;
        TopoDS_Wire outer, inner;
        EdgeNames named;
        if (!Offset(face, thin.outside, section.edgeNames, 0, outer, named) ||
            !Offset(face, -thin.inside, section.edgeNames, MbThinWall::innerName, inner, named))
            return thin.inside > 0.0 ? rt_ParameterError : rt_Error;
        const TopoDS_Face outerFace = BRepBuilderAPI_MakeFace(outer, true);
        const TopoDS_Face innerFace = BRepBuilderAPI_MakeFace(inner, true);
        BRepAlgoAPI_Cut band(outerFace, innerFace);
        if (band.HasErrors())
            return rt_Error;
        TopoDS_Face result;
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
        bands.faces.push_back(result);
        bands.regionKeys.push_back(section.regionKeys[k]);
        builder.Add(bands.shape, result);
    }
    section = std::move(bands);
    return rt_Success;
}

} // namespace geomix::occt
