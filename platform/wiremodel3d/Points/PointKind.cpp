#include "wiremodel3d/Points/PointKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Points/OriginParamRow.h"
#include "geomix/MbPointFrame.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::point {

namespace {

using builder::impl::PartObjectRegistrar;

using datum::originPrefix;

MbPlacement3D PlacementOf(const ParamRecord& record)
{
    const auto* place = record.GetAs<MbPlacement3D>("placement");
    return place ? *place : MbPlacement3D();
}

unsigned Compute(const PartObject& object, const IfComponent* owner, MbCartPoint3D& point)
{
    const std::unique_ptr<CPoint3DParamBase> origin =
        ReadPoint3DParam(object.GetRecord(), originPrefix);
    if (!origin)
        return object.GetRecord().Has("origin.type") ? builderr::NotSupported
                                                     : builderr::NotDefined;
    return origin->Evaluate(owner, PlacementOf(object.GetRecord()), point);
}


rebuild::BuildOutcome BuildPoint(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    MbCartPoint3D point;
    outcome.errorCode = Compute(object, &part.GetComponent(), point);
    if (outcome.errorCode == builderr::None)
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(point));
    return outcome;
}

std::shared_ptr<const KindInfo> MakePointKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "CPoint3D";
    info->objectType = objectType;
    info->baseName = L"Point";
    info->interfaces = {
        {kind, {}},
        datum::OriginParamRow(),
        datum::GeometryPointRow(), datum::ObjectCSRow()};
    info->builder = BuildPoint;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakePointKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names, const CPoint3DParamBase& origin)
{
    ParamRecord record;
    origin.Write(record, originPrefix);
    return PartObjectRegistrar::Get().Create(kind, names, &record);
}

} // namespace model::point
