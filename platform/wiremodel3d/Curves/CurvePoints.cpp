#include "wiremodel3d/Curves/CurvePoints.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Points/CPoint3DParam.h"

namespace model::curve {

std::string PointPrefix(std::size_t index)
{
    return "point" + std::to_string(index + 1) + ".";
}

MbPlacement3D PlacementOf(const ParamRecord& record)
{
    const auto* place = record.GetAs<MbPlacement3D>("placement");
    return place ? *place : MbPlacement3D();
}

unsigned EvaluatePoints(const ParamRecord& record, const IfComponent* owner, std::size_t count,
                        std::vector<MbCartPoint3D>& points)
{
    points.assign(count, MbCartPoint3D());
    const MbPlacement3D place = PlacementOf(record);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string prefix = PointPrefix(i);
        const std::unique_ptr<CPoint3DParamBase> param = ReadPoint3DParam(record, prefix);
        if (!param)
            return record.Has(prefix + "type") ? builderr::NotSupported : builderr::NotDefined;
        if (const unsigned code = param->Evaluate(owner, place, points[i]))
            return code;
    }
    return builderr::None;
}

} // namespace model::curve
