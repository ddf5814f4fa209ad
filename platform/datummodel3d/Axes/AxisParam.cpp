#include "datummodel3d/Axes/AxisParam.h"

#include "partmodel3d/PartObject.h"

namespace {

std::unique_ptr<RefConstructiveAxis> MakeParam(AxisParamType type, PartObject* axis)
{
    switch (type) {
    case AxisParamType::twoPoints:
        return std::make_unique<ICAxis2Vertices>(axis);
    case AxisParamType::twoPlanes:
        return std::make_unique<ICAxis2Planes>(axis);
    case AxisParamType::coneFace:
        return std::make_unique<ICAxisConeFace>(axis);
    case AxisParamType::edge:
        return std::make_unique<ICAxisEdge>(axis);
    case AxisParamType::pointDirection:
        return std::make_unique<ICAxis1PointDirection>(axis);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<RefConstructiveAxis> CreateAxisParam(AxisParamType type)
{
    return MakeParam(type, nullptr);
}

std::unique_ptr<RefConstructiveAxis> BindAxisParam(PartObject& axis)
{
    const auto* type = axis.GetRecord().GetAs<std::int64_t>("type");
    return type ? MakeParam(static_cast<AxisParamType>(*type), &axis) : nullptr;
}
