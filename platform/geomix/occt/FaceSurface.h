#pragma once
// The kernel surface of an OCCT face, and whether the face runs along that surface's normal.
#include "basekit/SPtr.h"
#include "geomix/surfaces/MbSurface.h"

#include <TopoDS_Face.hxx>

namespace geomix::occt {

struct FaceSurface
{
    SPtr<const MbSurface> surface;
    bool sameSense = true;
};

// Planes and circular cylinders become MbPlane and MbCylinderSurface (a cylinder's normal
// points away from its axis); other surfaces are evaluated by OCCT.
FaceSurface SurfaceOf(const TopoDS_Face& face);

} // namespace geomix::occt
