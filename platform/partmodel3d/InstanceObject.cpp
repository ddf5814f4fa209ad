#include "partmodel3d/InstanceObject.h"

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/InsertedComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/UniqueName.h"

namespace model::instance {
namespace {

class InstanceFacet final : public IfAssmComponent, public PartObjectFacet
{
public:
    explicit InstanceFacet(PartObject& owner)
        : PartObjectFacet(owner), m_component(new InsertedComponent(owner))
    {
    }

    ~InstanceFacet() override { m_component->Detach(); }

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfAssmComponent*>(const_cast<InstanceFacet*>(this));
    }

    IfComponent* GetComponent() const override { return m_component.get(); }
    IfComponent* GetSourceComponent() const override { return m_source.top.get(); }
    MbPlacement3D GetPlacement() const override
    {
        const auto* placement = Owner().GetRecord().GetAs<MbPlacement3D>("placement");
        return placement ? *placement : MbPlacement3D();
    }
    SALoadType GetLoadType() const override
    {
        const auto* load = Owner().GetRecord().GetAs<std::int64_t>("loadType");
        return load ? static_cast<SALoadType>(*load) : saLoaded;
    }
    bool IsComponentCopy() const override
    {
        const auto* copy = Owner().GetRecord().GetAs<bool>("componentCopy");
        return copy && *copy;
    }

    bool GetEditFlag() const override { return m_edit; }
    void SetEditFlag(bool on) override { m_edit = on; }
    bool GetInPlaceFlag() const override { return m_inPlace; }
    void SetInPlaceFlag(bool on) override { m_inPlace = on; }
    bool IsScopeOwner() const override { return m_scopeOwner; }
    void SetScopeOwner(bool on) override { m_scopeOwner = on; }
    bool IsInEditScope() const override { return m_inEditScope; }
    void SetInEditScope(bool on) override { m_inEditScope = on; }

    bool IsFixed() const override { return Flag("fixed"); }
    std::uint32_t GetFlexible() const override
    {
        return static_cast<std::uint32_t>(Integer("flexible"));
    }
    std::int64_t GetFlexibleValue() const override { return Integer("flexibleValue"); }
    std::uint8_t GetLevelDependence() const override
    {
        return static_cast<std::uint8_t>(Integer("levelDependence"));
    }
    std::wstring GetAddNum() const override
    {
        const auto* text = Owner().GetRecord().GetAs<std::wstring>("addNum");
        return text ? *text : std::wstring();
    }
    std::int64_t GetInstanceSetting() const override { return Integer("instanceSetting"); }
    bool IsObserveSourceFile() const override { return Flag("observeSourceFile"); }
    bool IsLayoutGeometry() const override { return Flag("layoutGeometry"); }
    bool IsCreateSpcObject() const override { return Flag("createSpcObject"); }
    bool IsRevealComposition() const override { return Flag("revealComposition"); }

    const Source& GetSource() const { return m_source; }

    // The old source goes after the new one is in, so a source given again stays open. The
    // assembly takes the new source as it is now.
    void SetSource(Source source)
    {
        std::swap(m_source, source);
        // The class follows the source; a source not found keeps the class the file gave.
        const D3Model* model = m_source.top ? m_source.top->GetModel() : nullptr;
        if (model && Flag("assemblySource") != model->IsAssembly()) {
            ParamRecord record = Owner().GetRecord();
            record.Set("assemblySource", model->IsAssembly());
            Owner().SetRecord(std::move(record));
        }
        m_component->TakeInSource();
    }

private:
    bool m_edit = false;
    bool m_inPlace = false;
    bool m_scopeOwner = false;
    bool m_inEditScope = true;
    bool Flag(std::string_view key) const
    {
        const auto* flag = Owner().GetRecord().GetAs<bool>(key);
        return flag && *flag;
    }
    std::int64_t Integer(std::string_view key) const
    {
        const auto* value = Owner().GetRecord().GetAs<std::int64_t>(key);
        return value ? *value : 0;
    }

    Source m_source;
    // Goes before the source, with the components it shows of the source's own instances.
    SPtr<InsertedComponent> m_component;
};

// The component that the instance inserts, answered as the object's IfComponent.
class ComponentFacet final : public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* InterfacePointer() const override
    {
        const auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&Owner()));
        return instance ? instance->GetComponent() : nullptr;
    }
};

// An instance has no geometry of its own to build: its source's model is built in its document.
rebuild::BuildOutcome BuildInstance(PartObject&, PartRebuildResult&)
{
    return {};
}

std::shared_ptr<const KindInfo> MakeKind()
{
    auto kind = std::make_shared<KindInfo>();
    kind->className = "PartInstance";
    kind->objectType = otype::Component;
    // An instance of an assembly is of its own class and type.
    kind->objectTypeOf = [](const ParamRecord& record) {
        const auto* assembly = record.GetAs<bool>("assemblySource");
        return assembly && *assembly ? otype::AssemblyInstance : otype::Component;
    };
    kind->classNameOf = [](const ParamRecord& record) -> std::string {
        const auto* assembly = record.GetAs<bool>("assemblySource");
        return assembly && *assembly ? "AssemblyInstance" : "PartInstance";
    };
    kind->baseName = L"Component";
    kind->defaults.Set("placement", MbPlacement3D());
    kind->defaults.Set("loadType", std::int64_t{saLoaded});
    kind->defaults.Set("componentCopy", false);
    kind->defaults.Set("fixed", false);
    kind->defaults.Set("flexible", std::int64_t{0});
    kind->defaults.Set("flexibleValue", std::int64_t{0});
    kind->defaults.Set("levelDependence", std::int64_t{0});
    kind->defaults.Set("addNum", std::wstring());
    kind->defaults.Set("instanceSetting", std::int64_t{0});
    kind->defaults.Set("observeSourceFile", false);
    kind->defaults.Set("layoutGeometry", false);
    kind->defaults.Set("createSpcObject", true);
    kind->defaults.Set("revealComposition", false);
    kind->defaults.Set("assemblySource", false);
    ParamRecord assembly;
    assembly.Set("assemblySource", true);
    kind->aliases = {{"AssemblyInstance", assembly}};
    kind->interfaces = {
        {iid::IfAssmComponent, [](PartObject& o) { return std::make_unique<InstanceFacet>(o); }},
        {iid::IfComponent, [](PartObject& o) { return std::make_unique<ComponentFacet>(o); }},
    };
    kind->builder = BuildInstance;
    return kind;
}

const auto registration = builder::impl::PartObjectRegistrar::Get().Register(GetKind());

InstanceFacet* FacetOf(const PartObject& object)
{
    return dynamic_cast<InstanceFacet*>(
        QueryInterface<IfAssmComponent>(static_cast<const IfFeature*>(&object)));
}

} // namespace

const std::shared_ptr<const KindInfo>& GetKind()
{
    static const std::shared_ptr<const KindInfo> kind = MakeKind();
    return kind;
}

namespace {

SPtr<PartObject> MakeWithRecord(UniqueName& names, Source source, const ParamRecord& record,
                                const MbName* name = nullptr)
{
    const std::uint32_t id = names.NextObjectId();
    SPtr<PartObject> object(new PartObject(GetKind(), id, name ? *name : MakeObjectName(id),
                                           names.MakeUserName(GetKind()->baseName), record));
    FacetOf(*object)->SetSource(std::move(source));
    return object;
}

SPtr<PartObject> CopyOf(UniqueName& names, const PartObject& instance, const MbName* name)
{
    const InstanceFacet* original = FacetOf(instance);
    if (!original)
        return nullptr;
    ParamRecord record = instance.GetRecord();
    record.Set("componentCopy", true);
    return MakeWithRecord(names, original->GetSource(), record, name);
}

} // namespace

SPtr<PartObject> Make(UniqueName& names, Source source, const MbPlacement3D& placement)
{
    ParamRecord record = GetKind()->defaults;
    record.Set("placement", placement);
    return MakeWithRecord(names, std::move(source), record);
}

SPtr<PartObject> MakeCopy(UniqueName& names, const PartObject& instance)
{
    return CopyOf(names, instance, nullptr);
}

SPtr<PartObject> MakeCopy(UniqueName& names, const PartObject& instance, const MbName& name)
{
    return CopyOf(names, instance, &name);
}

const Source* GetSource(const PartObject& instance)
{
    const InstanceFacet* facet = FacetOf(instance);
    return facet ? &facet->GetSource() : nullptr;
}

IfAssmComponent* OfComponent(const IfComponent* component)
{
    PartObject* object = component ? GetPartObject(QueryInterface<IfFeature>(component)) : nullptr;
    return object ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object)) : nullptr;
}

bool IsInstance(const PartObject& object)
{
    return FacetOf(object) != nullptr;
}

bool SetSource(PartObject& instance, Source source)
{
    InstanceFacet* facet = FacetOf(instance);
    if (!facet)
        return false;
    facet->SetSource(std::move(source));
    return true;
}

} // namespace model::instance

D3Document* GetSourceDocument(const IfAssmComponent& instance)
{
    const IfComponent* source = instance.GetSourceComponent();
    return source ? GetDocument(*source) : nullptr;
}
