// The plane without history (registrar key 2379, class "UnhistoriedConstrPlane", object type
// 287): it keeps its plane itself, as "placement", and is built to it (an MbPlane); a placement
// outside the model extent, or none, fails (BadSize, BadRecord).
#include "datummodel3d/BuildErrors.h"
#include "geomix/ModelExtent.h"
#include "geomix/surfaces/MbPlane.h"
#include "partmodel3d/DatumGeometry.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::plane {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildUnhistoried(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    const auto* place = object.GetRecord().GetAs<MbPlacement3D>("placement");
    if (!place)
        outcome.errorCode = builderr::BadRecord;
    else if (!Math::IsPlacement(*place))
        outcome.errorCode = builderr::BadSize;
    else
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPlane(*place));
    return outcome;
}

std::shared_ptr<const KindInfo> MakeUnhistoriedKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2379;
    info->className = "UnhistoriedConstrPlane";
    info->objectType = 287;
    info->baseName = L"Plane";
    info->defaults.Set("placement", MbPlacement3D());
    info->interfaces = {{info->kind, {}}, DatumPlaneSurfaceRow()};
    info->builder = BuildUnhistoried;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeUnhistoriedKind());

} // namespace

} // namespace model::plane
