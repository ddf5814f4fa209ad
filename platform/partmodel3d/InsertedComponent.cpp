#include "partmodel3d/InsertedComponent.h"

#include <unordered_map>

#include "partmodel3d/Component.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace model {

InsertedComponent::InsertedComponent(PartObject& instance)
    : m_instance(&instance), m_owner(nullptr), m_id(instance.GetObjectId()),
      m_key(MakeComponentKey()), m_mixStore(std::make_unique<MixDataStore>(*this))
{
}

InsertedComponent::InsertedComponent(IfComponent& owner, SPtr<PartObject> instance)
    : m_instance(instance.get()), m_heldInstance(std::move(instance)), m_owner(&owner),
      m_id(m_instance->GetObjectId()), m_key(MakeComponentKey()),
      m_mixStore(std::make_unique<MixDataStore>(*this))
{
    TakeInSource();
}

void InsertedComponent::TakeInSource()
{
    const IfComponent* source = Bound();
    m_takenModel = source ? source->GetModel() : nullptr;
    m_takenChangeCount = m_takenModel ? m_takenModel->GetChangeCount() : 0;
}

bool InsertedComponent::IsSourceModified() const
{
    const IfComponent* source = Bound();
    const D3Model* model = source ? source->GetModel() : nullptr;
    return model != m_takenModel || (model && model->GetChangeCount() != m_takenChangeCount);
}

void InsertedComponent::Detach()
{
    std::vector<SPtr<InsertedComponent>> subs;
    {
        std::lock_guard lock(m_subsMutex);
        subs.swap(m_subs);
        m_subsSource = nullptr;
        m_subsGeneration = 0;
        if (m_instance)
            m_id = m_instance->GetObjectId();
        m_instance = nullptr;
    }
}

InsertedComponent::~InsertedComponent() = default;

void* InsertedComponent::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<InsertedComponent*>(this);
    switch (id) {
    case iid::IfSomething:
        return static_cast<IfSomething*>(static_cast<IfComponent*>(self));
    case iid::IfComponent:
        return static_cast<IfComponent*>(self);
    case iid::IfD3Assembly: {
        const D3Model* model = GetModel();
        return model && model->IsAssembly() ? static_cast<IfD3Assembly*>(self) : nullptr;
    }
    case iid::IfAssmComponent:
    case iid::IfFeature:
        return m_instance ? m_instance->QueryInterfaceCast(id) : nullptr;
    case iid::IfMixDataOwner:
        return static_cast<IfMixDataOwner*>(m_mixStore.get());
    case iid::IfMeasureUnitOptions:
        return static_cast<IfMeasureUnitOptions*>(m_mixStore.get());
    case IfCollectionName::InterfaceId:
        return static_cast<IfCollectionName*>(self);
    default:
        return nullptr;
    }
}

IfAssmComponent* InsertedComponent::Instance() const
{
    return m_instance ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(m_instance))
                      : nullptr;
}

IfComponent* InsertedComponent::Bound() const
{
    const IfAssmComponent* instance = Instance();
    return instance ? instance->GetSourceComponent() : nullptr;
}

IfComponent* InsertedComponent::Source() const
{
    return IsLoadedLoadType(GetLoadType()) ? Bound() : nullptr;
}

SALoadType InsertedComponent::GetLoadType() const
{
    const IfAssmComponent* instance = Instance();
    return instance ? instance->GetLoadType() : saLoaded;
}

D3Model* InsertedComponent::GetModel() const
{
    const IfComponent* source = Source();
    return source ? source->GetModel() : nullptr;
}

PartRebuildResult* InsertedComponent::ReturnPartRebuildResult() const
{
    const IfComponent* source = Source();
    return source ? source->ReturnPartRebuildResult() : nullptr;
}

IfComponent* InsertedComponent::GetOwnerComponent() const
{
    if (m_owner)
        return m_owner;
    const PartRebuildResult* part = m_instance ? m_instance->GetPart() : nullptr;
    return part ? &part->GetComponent() : nullptr;
}

std::uint32_t InsertedComponent::GetComponentId() const
{
    return m_instance ? m_instance->GetObjectId() : m_id;
}

ComponentPath InsertedComponent::GetComponentPath(bool withSelf) const
{
    const IfComponent* owner = GetOwnerComponent();
    std::vector<std::uint32_t> ids;
    if (owner)
        for (std::uint32_t id : owner->GetComponentPath())
            ids.push_back(id);
    if (withSelf)
        ids.push_back(GetComponentId());
    return ComponentPath(std::span<const std::uint32_t>(ids));
}

void InsertedComponent::RefreshSubComponents() const
{
    const IfComponent* source = Source();
    const PartRebuildResult* part = source ? source->ReturnPartRebuildResult() : nullptr;
    const std::uint64_t generation = part ? part->GetInstancesGeneration() : 0;
    if (generation != 0 && source == m_subsSource && generation == m_subsGeneration)
        return;
    std::unordered_map<const PartObject*, SPtr<InsertedComponent>> kept;
    for (const SPtr<InsertedComponent>& sub : m_subs)
        kept.emplace(sub->m_instance, sub);
    std::vector<SPtr<InsertedComponent>> shown;
    const std::size_t count = source ? source->GetSubComponentCount() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        PartObject* instance = GetPartObject(QueryInterface<IfFeature>(source->GetSubComponent(i)));
        if (!instance)
            continue;
        const auto found = kept.find(instance);
        shown.push_back(found != kept.end() ? found->second
                                            : SPtr<InsertedComponent>(new InsertedComponent(
                                                  *const_cast<InsertedComponent*>(this),
                                                  SPtr<PartObject>(instance))));
    }
    m_subs = std::move(shown);
    m_subsSource = source;
    m_subsGeneration = generation;
}

std::vector<SPtr<InsertedComponent>> InsertedComponent::SubComponents() const
{
    std::lock_guard lock(m_subsMutex);
    RefreshSubComponents();
    return m_subs;
}

std::size_t InsertedComponent::GetSubComponentCount() const
{
    std::lock_guard lock(m_subsMutex);
    RefreshSubComponents();
    return m_subs.size();
}

IfComponent* InsertedComponent::GetSubComponent(std::size_t index) const
{
    std::lock_guard lock(m_subsMutex);
    RefreshSubComponents();
    return index < m_subs.size() ? m_subs[index].get() : nullptr;
}

IfSomething* InsertedComponent::GetDefaultObject(unsigned number) const
{
    const IfComponent* source = Source();
    return source ? source->GetDefaultObject(number) : nullptr;
}

IfFeature* InsertedComponent::FindObject(const MbName& name, unsigned objType, bool checkType,
                                         bool deep) const
{
    if (const PartRebuildResult* part = ReturnPartRebuildResult())
        if (PartObject* found = part->FindByName(name, checkType ? objType : otype::Unknown))
            return found;
    if (deep)
        for (const auto& sub : SubComponents())
            if (IfFeature* found = sub->FindObject(name, objType, checkType, true))
                return found;
    return nullptr;
}

bool InsertedComponent::CalcSmoothEdges() const
{
    const IfComponent* source = Source();
    return source && source->CalcSmoothEdges();
}

std::shared_ptr<const SmoothEdges> InsertedComponent::GetSmoothEdges() const
{
    const IfComponent* source = Source();
    return source ? source->GetSmoothEdges() : nullptr;
}

void InsertedComponent::ResetDrawData() const
{
    if (const IfComponent* source = Source())
        source->ResetDrawData();
}

} // namespace model
