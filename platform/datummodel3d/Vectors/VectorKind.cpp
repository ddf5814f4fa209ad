#include "datummodel3d/Vectors/VectorKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "geomix/curves/MbLine3D.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::vector {

namespace {

using builder::impl::PartObjectRegistrar;

unsigned Compute(PartObject& object, const IfComponent* owner, SPtr<const MbRefItem>& geometry)
{
    std::unique_ptr<CVector3DParamBase> param = BindVectorParam(object);
    if (!param)
        return builderr::BadRecord;
    param->SetOwner(owner);
    MbVector3D direction;
    const unsigned code = ComputeVector(*param, direction);
    if (code == builderr::None)
        geometry = SPtr<const MbRefItem>(new MbLine3D(MbCartPoint3D(), direction));
    return code;
}

class VectorFacet final : public datum::DatumFacet<IfVector3DObject>
{
public:
    using DatumFacet::DatumFacet;

    std::optional<MbVector3D> GetDirection() const override
    {
        const auto* line = dynamic_cast<const MbLine3D*>(Owner().GetResult().geometry.get());
        if (!line)
            return std::nullopt;
        return line->GetDirection();
    }
    CVector3DParamBase* GetParam() const override
    {
        return Bound(m_param, BindVectorParam);
    }
    void SetParam(const CVector3DParamBase& param) override
    {
        TakeValues(param);
    }
    bool Rebuild(const IfComponent* component) override
    {
        SetContext(component);
        return BuildOutside([&](SPtr<const MbRefItem>& geometry) {
                   return Compute(Owner(), Component(), geometry);
               }) == builderr::None;
    }

private:
    mutable std::unique_ptr<CVector3DParamBase> m_param;
};

rebuild::BuildOutcome BuildVector(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    outcome.errorCode = Compute(object, &part.GetComponent(), outcome.result.geometry);
    return outcome;
}

std::shared_ptr<const KindInfo> MakeVectorKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "CVector3D";
    info->objectType = objectType;
    info->baseName = L"Vector";
    info->defaults.Set("type", std::int64_t{0});
    info->interfaces = {
        {kind, [](PartObject& o) { return std::make_unique<VectorFacet>(o); }}};
    info->builder = BuildVector;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeVectorKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names, Vector3DParamType type)
{
    ParamRecord record;
    record.Set("type", static_cast<std::int64_t>(type));
    return PartObjectRegistrar::Get().Create(kind, names, &record);
}

} // namespace model::vector
