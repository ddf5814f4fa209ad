#include "geomix/operations/FaceIsoCurve.h"

#include "geomix/occt/Guard.h"
#include "geomix/occt/OcctCurve.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>

MbResultType FaceIsoCurve(const MbSolid& solid, const MbFace& face, bool fixedU, double percent,
                          SPtr<const MbCurve3D>& result)
{
    using namespace geomix::occt;
    result.reset();
    if (!std::isfinite(percent) || percent < 0.0 || percent > 100.0)
        return rt_ParameterError;
    std::size_t index = 0;
    while (index < solid.GetFacesCount() && solid.GetFace(index) != &face)
        ++index;
    if (index == solid.GetFacesCount())
        return rt_ParameterError;
    return Guarded([&] {
        const TopoDS_Face occtFace =
            TopoDS::Face(ShellAssembly::DataOf(solid).faces(static_cast<int>(index) + 1));
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        BRepTools::UVBounds(occtFace, u0, u1, v0, v1);
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(occtFace);
        const double at = fixedU ? u0 + percent / 100.0 * (u1 - u0) : v0 + percent / 100.0 * (v1 - v0);
        const Handle(Geom_Curve) iso = fixedU ? surface->UIso(at) : surface->VIso(at);
        const double first = fixedU ? v0 : u0, last = fixedU ? v1 : u1;
        if (iso.IsNull() || !(last > first))
            return rt_Error;
        result = SPtr<const MbCurve3D>(new OcctCurve(iso, first, last));
        return rt_Success;
    });
}
