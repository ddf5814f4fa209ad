#include "annotmodel3d/IfSpecRough.h"

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model::spec_rough {

namespace {

using builder::impl::PartObjectRegistrar;

class SpecRoughFacet final : public IfSpecRough, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfSpecRough*>(const_cast<SpecRoughFacet*>(this));
    }
    MdSpecRoughObj GetSpecRoughObj() const override { return ReadSign(Owner().GetRecord()); }
};

// The sign is drawn, not built: there is nothing to build, whatever the record says.
rebuild::BuildOutcome BuildSign(PartObject&, PartRebuildResult&)
{
    return {};
}

std::shared_ptr<const KindInfo> MakeSpecRoughKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = "SpecRough";
    info->objectType = objectType;
    info->baseName = L"Unspecified roughness";
    WriteSign(MdSpecRoughObj(), info->defaults);
    info->interfaces = {
        {IfSpecRough::InterfaceId,
         [](PartObject& object) { return std::make_unique<SpecRoughFacet>(object); }}};
    info->builder = BuildSign;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeSpecRoughKind());

} // namespace

IfSpecRough* GetSpecRough(const IfComponent& component)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return nullptr;
    for (const SPtr<PartObject>& object : part->GetObjects())
        if (auto* sign = QueryInterface<IfSpecRough>(static_cast<IfFeature*>(object.get())))
            return sign;
    return nullptr;
}

SPtr<PartObject> CreateSpecRough(IfComponent& component)
{
    D3Model* model = component.GetModel();
    return model ? PartObjectRegistrar::Get().Create(kind, model->GetUniqueName()) : nullptr;
}

MdSpecRoughObj ReadSign(const ParamRecord& record)
{
    MdSpecRoughObj sign;
    if (const auto* kindOf = record.GetAs<std::int64_t>("sign"); kindOf && *kindOf >= 0)
        sign.SetSign(static_cast<unsigned>(*kindOf));
    if (const auto* add = record.GetAs<bool>("addSign"))
        sign.addSign = *add;
    if (const auto* value = record.GetAs<std::wstring>("value"))
        sign.value = *value;
    return sign;
}

void WriteSign(const MdSpecRoughObj& sign, ParamRecord& record)
{
    record.Set("sign", static_cast<std::int64_t>(sign.sign));
    record.Set("addSign", sign.addSign);
    record.Set("value", sign.value);
}

} // namespace model::spec_rough
