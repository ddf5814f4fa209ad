#include "wiremodel3d/Curves/CurveRefs.h"

#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/IfAnyCurve.h"

namespace model::curve {

SPtr<const MbCurve3D> CurveOfRef(const IfComponent& owner, const ObjectRef& ref)
{
    const std::optional<datum::Located> found = datum::Locate(owner, ref);
    const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
    SPtr<const MbCurve3D> curve = object ? object->GetCurve() : nullptr;
    if (!curve || found->toOwner.IsSingle())
        return curve;
    return MovedCurve(*curve, found->toOwner);
}

SPtr<const MbCurve3D> MovedCurve(const MbCurve3D& curve, const MbMatrix3D& matrix)
{
    if (const auto* contour = dynamic_cast<const MbContour3D*>(&curve)) {
        auto moved = SPtr<MbContour3D>(new MbContour3D);
        for (std::size_t i = 0; i < contour->GetSegmentsCount(); ++i) {
            SPtr<const MbCurve3D> segment = MovedCurve(contour->GetSegment(i), matrix);
            if (!segment)
                return nullptr;
            moved->AddSegment(std::move(segment));
        }
        return moved;
    }
    SPtr<MbNurbs3D> nurbs;
    if (MbNurbs3D::CreateFromCurve(curve, nurbs) != rt_Success)
        return nullptr;
    MbNurbs3D::Data data = nurbs->GetData();
    for (MbCartPoint3D& pole : data.poles)
        pole.Transform(matrix);
    SPtr<MbNurbs3D> moved;
    if (MbNurbs3D::CreateFromData(data, moved) != rt_Success)
        return nullptr;
    return moved;
}

} // namespace model::curve
