#include "wiremodel3d/Points/PointKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/Points/IfOriginParamOwner.h"
#include "geomix/MbPointFrame.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::point {

namespace {

using builder::impl::PartObjectRegistrar;

constexpr const char* originPrefix = "origin.";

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

class OriginFacet final : public datum::DatumFacet<IfOriginParamOwner>
{
public:
    using DatumFacet::DatumFacet;

    std::unique_ptr<CPoint3DParamBase> GetOriginParam() const override
    {
        return ReadPoint3DParam(Owner().GetRecord(), originPrefix);
    }
    void SetOriginParam(std::unique_ptr<CPoint3DParamBase> param) override
    {
        ParamRecord record = Owner().GetRecord();
        if (param)
            param->Write(record, originPrefix);
        else
            ClearPrefix(record, originPrefix);
        Owner().SetRecord(std::move(record));
    }
};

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
        {iid::IfOriginParamOwner, [](PartObject& o) { return std::make_unique<OriginFacet>(o); }},
        datum::GeometryPointRow()};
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
