#include "geomix/occt/FaceSurface.h"

#include "geomix/occt/Convert.h"
#include "geomix/occt/OcctSurface.h"
#include "geomix/surfaces/MbConeSurface.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/surfaces/MbPlane.h"

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>

namespace geomix::occt {

FaceSurface SurfaceOf(const TopoDS_Face& face)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    const bool forward = face.Orientation() != TopAbs_REVERSED;
    const GeomAdaptor_Surface adaptor(surface);
    switch (adaptor.GetType()) {
    case GeomAbs_Plane:
        // X x Y of the plane's system is OCCT's normal too, whatever its handedness.
        return {SPtr<const MbSurface>(new MbPlane(ToPlacement(adaptor.Plane().Position()))),
                forward};
    case GeomAbs_Cylinder: {
        const gp_Cylinder cylinder = adaptor.Cylinder();
        // OCCT's cylinder normal points inwards on a left-handed system; ours always outwards.
        const bool inward = !cylinder.Position().Direct();
        return {SPtr<const MbSurface>(
                    new MbCylinderSurface(ToPlacement(cylinder.Position()), cylinder.Radius())),
                forward != inward};
    }
    case GeomAbs_Cone: {
        const gp_Cone cone = adaptor.Cone();
        // As the cylinder: OCCT's normal points inwards on a left-handed system.
        const bool inward = !cone.Position().Direct();
        return {SPtr<const MbSurface>(new MbConeSurface(ToPlacement(cone.Position()),
                                                        cone.RefRadius(), cone.SemiAngle())),
                forward != inward};
    }
    default:
        return {SPtr<const MbSurface>(new OcctSurface(surface)), forward};
    }
}

} // namespace geomix::occt
