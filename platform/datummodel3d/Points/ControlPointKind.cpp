#include "datummodel3d/Points/ControlPointKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Points/OriginParamRow.h"
#include "geomix/MbPointFrame.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::controlpoint {

namespace {

using builder::impl::PartObjectRegistrar;
using datum::originPrefix;

unsigned Compute(const ParamRecord& record, const IfComponent* owner, MbCartPoint3D& point)
{
    if (!owner)
        return builderr::MissingReference;
    if (const auto* base = record.GetAs<ObjectRef>("base")) {
        const std::optional<MbCartPoint3D> at = datum::PointOf(*owner, *base);
        if (!at)
            return builderr::MissingReference;
        point = *at;
        return builderr::None;
    }
    const std::unique_ptr<CPoint3DParamBase> origin = ReadPoint3DParam(record, originPrefix);
    if (!origin)
        return record.Has("origin.type") ? builderr::NotSupported : builderr::NotDefined;
    return origin->Evaluate(owner, MbPlacement3D(), point);
}

class ControlPointFacet final : public datum::DatumFacet<IfControlPoint>
{
public:
    using DatumFacet::DatumFacet;

    void SetPart(const IfComponent* component) override { SetContext(component); }
    bool SetBase(const CompTrObject<IfSomething>& vertex) override
    {
        const std::optional<ObjectRef> ref = datum::RefOf(vertex, Component());
        if (!ref)
            return false;
        ParamRecord record = Owner().GetRecord();
        record.Set("base", *ref);
        Owner().SetRecord(std::move(record));
        return true;
    }
    void Release() override
    {
        // The point stays where its base put it, as coordinates.
        ParamRecord record = Owner().GetRecord();
        MbCartPoint3D at;
        if (Compute(record, Component(), at) == builderr::None)
            CPoint3DParamCoord(at).Write(record, originPrefix);
        record.Remove("base");
        Owner().SetRecord(std::move(record));
    }
    bool IsBound() const override { return Owner().GetRecord().Has("base"); }
    bool IsBase(const CompTrObject<IfSomething>& object) const override
    {
        const auto* base = Owner().GetRecord().GetAs<ObjectRef>("base");
        const std::optional<ObjectRef> ref = datum::RefOf(object, Component());
        return base && ref && *base == *ref;
    }
    bool GetBase(CompTrObject<IfSomething>& base) const override
    {
        const auto* ref = Owner().GetRecord().GetAs<ObjectRef>("base");
        const IfComponent* owner = Component();
        const auto found = ref && owner ? datum::Locate(*owner, *ref) : std::nullopt;
        if (!found)
            return false;
        base = {found->object, found->component, const_cast<IfComponent*>(owner)};
        return true;
    }
};

rebuild::BuildOutcome BuildControlPoint(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    MbCartPoint3D point;
    outcome.errorCode = Compute(object.GetRecord(), &part.GetComponent(), point);
    if (outcome.errorCode == builderr::None)
        outcome.result.geometry = SPtr<const MbRefItem>(new MbPointFrame(point));
    return outcome;
}

std::shared_ptr<const KindInfo> MakeControlPointKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "ControlPoint";
    info->objectType = objectType;
    info->baseName = L"Control point";
    info->interfaces = {
        {kind, [](PartObject& o) { return std::make_unique<ControlPointFacet>(o); }},
        datum::OriginParamRow(), datum::GeometryPointRow()};
    info->builder = BuildControlPoint;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeControlPointKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names)
{
    return PartObjectRegistrar::Get().Create(kind, names);
}

} // namespace model::controlpoint
