#include "geomix/operations/CurveProjection.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/OcctCurve.h"

#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>

namespace {

using namespace geomix::occt;

MbResultType ProjectOne(const MbCurve3D& curve, const Handle(Geom_Plane) & plane,
                        SPtr<const MbCurve3D>& result)
{
    const Handle(Geom_Curve) geom = GeomCurveOf(curve);
    if (geom.IsNull())
        return rt_Error;
    MbCartPoint3D a = curve.GetLimitPoint(1), b = curve.GetLimitPoint(2);
    const gp_Dir normal = plane->Position().Direction();
    const gp_Vec chord(ToPnt(a), ToPnt(b));
    if (curve.IsStraight() && chord.Magnitude() > 0.0 &&
        chord.Crossed(gp_Vec(normal)).Magnitude() <= Math::metricRegion)
        return rt_Empty; // along the normal: nothing but a point
    const Handle(Geom_Curve) projected = GeomProjLib::ProjectOnPlane(geom, plane, normal, true);
    if (projected.IsNull())
        return rt_Error;
    result = SPtr<const MbCurve3D>(
        new OcctCurve(projected, projected->FirstParameter(), projected->LastParameter()));
    return rt_Success;
}

} // namespace

MbResultType ProjectCurveOnPlane(const MbCurve3D& curve, const MbPlacement3D& plane,
                                 SPtr<const MbCurve3D>& result)
{
    result.reset();
    if (!Math::IsPlacement(plane))
        return rt_ParameterError;
    return Guarded([&] {
        const Handle(Geom_Plane) target = new Geom_Plane(ToPnt(plane.GetOrigin()),
                                                          ToDir(plane.GetAxisZ()));
        const auto* contour = dynamic_cast<const MbContour3D*>(&curve);
        if (!contour)
            return ProjectOne(curve, target, result);
        auto chain = SPtr<MbContour3D>(new MbContour3D);
        for (std::size_t i = 0; i < contour->GetSegmentsCount(); ++i) {
            SPtr<const MbCurve3D> piece;
            const MbResultType code = ProjectOne(contour->GetSegment(i), target, piece);
            if (code == rt_Empty)
                continue; // a side along the normal projects to the point where its neighbours meet
            if (code != rt_Success)
                return code;
            chain->AddSegment(std::move(piece));
        }
        if (chain->GetSegmentsCount() == 0)
            return rt_Empty;
        result = chain;
        return rt_Success;
    });
}
