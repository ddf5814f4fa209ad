#include "geomix/operations/PointsSurface.h"

#include "geomix/Math.h"
#include "geomix/ModelExtent.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <limits>

using namespace geomix::occt;

namespace {
// Whether every point lies on the line through the first and the farthest from it.
bool OnOneLine(const std::vector<MbCartPoint3D>& points)
{
    const gp_Pnt first = ToPnt(points.front());
    gp_Pnt far = first;
    for (const MbCartPoint3D& p : points)
        if (first.Distance(ToPnt(p)) > first.Distance(far))
            far = ToPnt(p);
    if (first.Distance(far) <= Math::metricRegion)
        return true;
    const gp_Lin line(first, gp_Dir(gp_Vec(first, far)));
    return std::all_of(points.begin(), points.end(), [&](const MbCartPoint3D& p) {
        return line.Distance(ToPnt(p)) <= Math::metricRegion;
    });
}
} // namespace

MbResultType SurfaceThroughPoints(const std::vector<MbCartPoint3D>& points,
                                  const MbSNameMaker& names, SPtr<MbSolid>& result)
{
    result.reset();
    if (points.size() < 3)
        return rt_ParameterError;
    for (const MbCartPoint3D& point : points)
        if (!Math::IsInExtent(point))
            return rt_ParameterError;
    if (OnOneLine(points))
        return rt_Empty;
    return Guarded([&] {
        GeomPlate_BuildPlateSurface plate(3, 15, 2);
        for (const MbCartPoint3D& point : points)
            plate.Add(new GeomPlate_PointConstraint(ToPnt(point), 0));
        plate.Perform();
        if (!plate.IsDone() || plate.Surface().IsNull())
            return rt_Error;
        const double tolerance = 1e-5;
        GeomPlate_MakeApprox approx(plate.Surface(), tolerance, 50, 8,
                                    std::max(plate.G0Error(), tolerance), 0);
        const Handle(Geom_BSplineSurface) surface = approx.Surface();
        if (surface.IsNull())
            return rt_Error;
        // The face spans the points' parameters.
        double u0 = std::numeric_limits<double>::max(), v0 = u0, u1 = -u0, v1 = -u0;
        for (const MbCartPoint3D& point : points) {
            GeomAPI_ProjectPointOnSurf projection(ToPnt(point), surface);
            if (projection.NbPoints() == 0)
                return rt_Error;
            double u = 0, v = 0;
            projection.LowerDistanceParameters(u, v);
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
        if (u1 - u0 <= Math::metricRegion || v1 - v0 <= Math::metricRegion)
            return rt_Empty;
        BRepBuilderAPI_MakeFace face(surface, u0, u1, v0, v1, Math::metricRegion);
        if (!face.IsDone())
            return rt_Error;
        BRep_Builder builder;
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        builder.Add(shell, face.Face());
        auto data = std::make_unique<ShapeData>(shell);
        std::vector<MbName> faceNames{names.MakeFaceName(1, MbItemRole::lateralFace)};
        result = ShellAssembly::MakeSolid(std::move(data), std::move(faceNames), {}, names);
        return result ? rt_Success : rt_Error;
    });
}
