#pragma once
// What the lofts and sweeps built on OCCT's pipe shell share: the sections' outlines, the shell
// along a spine, and the names of what it makes.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/naming/MbSNameMaker.h"
#include "geomix/occt/ProfileFaces.h"
#include "geomix/occt/ShapeNaming.h"
#include "geomix/operations/MbPlanarProfile.h"
#include "geomix/topology/MbSolid.h"

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

namespace geomix::occt {

// The sections' outlines, each of one region without holes (rt_ParameterError otherwise); the
// first section's faces and names in `first`.
MbResultType Outlines(const std::vector<const MbPlanarProfile*>& sections,
                      std::vector<TopoDS_Wire>& wires, ProfileFaces& first);

// Names the first section's face start and the last one's end (generator 1).
void NameEnds(const ShapeData& data, std::vector<MbName>& faceNames, const TopoDS_Shape& first,
              const TopoDS_Shape& last, const MbSNameMaker& names);

// The outlines moved along the spine, each placed where it lies on it, blending one into the
// next: turning with the corrected Frenet frame, or with the normal of the support's faces
// along the spine when a support is given (each spine edge must be an edge of the support).
// Side faces named after the first outline's segments (`first`'s names), the ends as
// NameEnds names them. rt_Error when OCCT cannot make it or the result is no valid body.
MbResultType PipeShellSolid(const TopoDS_Wire& spine, const std::vector<TopoDS_Wire>& outlines,
                            const ProfileFaces& first, const TopoDS_Shape& support,
                            const MbSNameMaker& names, bool solid, SPtr<MbSolid>& result);

} // namespace geomix::occt
