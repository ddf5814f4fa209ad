#include "partmodel3d/WrapperUtil.h"

#include "geomix/curves/MbContour3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/PartPrimitive.h"

namespace WrapperUtil {

IfSomething* GetPrimitiveOwner(const CompTrObject<IfSomething>& object, int ownerType)
{
    const IfPrimitive* primitive = QueryInterface<IfPrimitive>(object.obj);
    return primitive ? primitive->GetOwnerSomething(ownerType) : nullptr;
}

bool IsOneEdgeCurve(const CompTrObject<IfSomething>& object)
{
    const IfAnyCurve* curveObject = QueryInterface<IfAnyCurve>(object.obj);
    const SPtr<const MbCurve3D> curve = curveObject ? curveObject->GetCurve() : nullptr;
    if (!curve)
        return false;
    const auto* contour = dynamic_cast<const MbContour3D*>(curve.get());
    return !contour || contour->GetSegmentsCount() == 1;
}

bool IsBody(const CompTrObject<IfSomething>& object)
{
    const auto* primitive =
        dynamic_cast<const model::PartPrimitive*>(QueryInterface<IfPrimitive>(object.obj));
    return primitive && primitive->GetSolid().IsClosed();
}

CompTrObject<IfSomething> GetShellThreadByWrapper(const CompTrObject<IfSomething>&, int)
{
    return {};
}

} // namespace WrapperUtil
