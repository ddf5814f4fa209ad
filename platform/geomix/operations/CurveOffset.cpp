#include "geomix/operations/CurveOffset.h"

#include "geomix/ModelExtent.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/GeomCurve.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/OcctCurve.h"

#include <Geom_OffsetCurve.hxx>

#include <cmath>

MbResultType OffsetCurve(const MbCurve3D& curve, double distance, const MbVector3D& normal,
                         SPtr<const MbCurve3D>& result)
{
    using namespace geomix::occt;
    result.reset();
    if (!std::isfinite(distance) || std::abs(distance) > Math::maxLength ||
        !Math::IsDirection(normal) || dynamic_cast<const MbContour3D*>(&curve))
        return rt_ParameterError;
    return Guarded([&] {
        const Handle(Geom_Curve) basis = GeomCurveOf(curve);
        if (basis.IsNull())
            return rt_Error;
        const Handle(Geom_Curve) offset = new Geom_OffsetCurve(basis, distance, ToDir(normal));
        result = SPtr<const MbCurve3D>(
            new OcctCurve(offset, offset->FirstParameter(), offset->LastParameter()));
        return rt_Success;
    });
}
