#pragma once
// The planar faces of a profile: one per region (an outer contour with the holes directly
// inside it), with the simple name of the segment behind every edge.
#include "geomix/MbName.h"
#include "geomix/MbResultType.h"
#include "geomix/operations/MbPlanarProfile.h"

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

namespace geomix::occt {

struct ProfileFaces
{
    TopoDS_Compound shape;              // the region faces
    std::vector<TopoDS_Face> faces;     // the same faces, in the profile's contour order
    std::vector<SimpleName> regionKeys; // per face: the smallest simple name of its outer contour
    NCollection_DataMap<TopoDS_Shape, SimpleName, TopTools_ShapeMapHasher> edgeNames;
};

// rt_OpenContour, rt_NotPlanar or rt_SelfIntersection for a profile that makes no section;
// rt_ParameterError for a placement or segment outside the model extent (ModelExtent.h) and for
// a segment that makes no edge (no length, or a curve kind a profile cannot hold).
MbResultType MakeProfileFaces(const MbPlanarProfile& profile, ProfileFaces& result);

// The smallest simple name of the wire's edges: the key of the region (or band) it bounds.
SimpleName RegionKey(const TopoDS_Wire& wire, const ProfileFaces& result);

} // namespace geomix::occt
