#include "datummodel3d/Planes/PlaneParam.h"

#include "datummodel3d/ModelObjects.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/PartObject.h"


bool ICPlane3Vertices::IsAcceptable(const CompTrObject<IfSomething>& object,
                                    const IfComponent* component) const
{
    return QueryInterface<IfAnyPoint>(object.obj) && model::datum::RefOf(object, component);
}

namespace {

std::unique_ptr<IfRefConstructivePlane> MakeParam(PlaneParamType type, PartObject* plane)
{
    switch (type) {
    case PlaneParamType::offset:
        return std::make_unique<IOffsetCPlane>(plane);
    case PlaneParamType::threePoints:
        return std::make_unique<ICPlane3Vertices>(plane);
    case PlaneParamType::angle:
        return std::make_unique<ICPlaneAngle>(plane);
    case PlaneParamType::normalToSurface:
    case PlaneParamType::tangentToSurface:
        return std::make_unique<ICPlaneWithSurface>(type, plane);
    case PlaneParamType::edgePoint:
    case PlaneParamType::planeCurve:
    case PlaneParamType::parallel:
    case PlaneParamType::perpendicular:
    case PlaneParamType::lineToEdge:
    case PlaneParamType::lineToFace:
        return std::make_unique<ICPlaneLine>(type, plane);
    case PlaneParamType::tangentAtPoint:
    case PlaneParamType::middle:
        return std::make_unique<ICPlaneTwoElements>(type, plane);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<IfRefConstructivePlane> CreatePlaneParam(PlaneParamType type)
{
    return MakeParam(type, nullptr);
}

std::unique_ptr<IfRefConstructivePlane> BindPlaneParam(PartObject& plane)
{
    const auto* type = plane.GetRecord().GetAs<std::int64_t>("type");
    return type ? MakeParam(static_cast<PlaneParamType>(*type), &plane) : nullptr;
}
