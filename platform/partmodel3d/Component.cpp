#include "partmodel3d/Component.h"

#include <algorithm>
#include <array>
#include <random>

#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace model {

// A random (version 4) UUID in its text form. The system's random source seeds a generator
// once per thread: asking the source for every key made placing a thousand instances wait on
// it several thousand times.
std::wstring MakeComponentKey()
{
    thread_local std::mt19937_64 source = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(),
                           device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = source();
        for (std::size_t k = 0; k < 8; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    static constexpr wchar_t digits[] = L"0123456789abcdef";
    std::wstring key;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            key += L'-';
        key += digits[bytes[i] >> 4];
        key += digits[bytes[i] & 0x0F];
    }
    return key;
}

Component::Component(D3Model& model, Component* owner, std::uint32_t id)
    : m_model(model), m_owner(owner), m_id(id),
      m_part(std::make_unique<PartRebuildResult>(*this, model.GetUniqueName())),
      m_key(MakeComponentKey()), m_mixStore(std::make_unique<MixDataStore>(*this))
{
}

Component::Component(D3Model& model, Component* owner, std::uint32_t id, PartRebuildResult::Empty)
    : m_model(model), m_owner(owner), m_id(id),
      m_part(std::make_unique<PartRebuildResult>(*this, model.GetUniqueName(),
                                                 PartRebuildResult::Empty{})),
      m_key(MakeComponentKey()), m_mixStore(std::make_unique<MixDataStore>(*this))
{
}

Component::~Component() = default;

bool Component::SetComponentKey(std::wstring key)
{
    if (!IsComponentKey(key))
        return false;
    m_key = std::move(key);
    return true;
}

bool IsComponentKey(std::wstring_view text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != L'-' : !((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f')))
            return false;
    }
    return true;
}

void* Component::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<Component*>(this);
    switch (id) {
    case iid::IfSomething:
        return static_cast<IfSomething*>(static_cast<IfComponent*>(self));
    case iid::IfComponent:
        return static_cast<IfComponent*>(self);
    case iid::IfD3Assembly:
        return m_model.IsAssembly() ? static_cast<IfD3Assembly*>(self) : nullptr;
    case iid::IfDisplayOptions:
        return m_displayOptions.get();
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

ComponentPath Component::GetComponentPath(bool withSelf) const
{
    std::vector<std::uint32_t> ids;
    for (const Component* c = withSelf ? this : m_owner; c && c->m_owner; c = c->m_owner)
        ids.push_back(c->m_id);
    std::reverse(ids.begin(), ids.end());
    return ComponentPath(std::span<const std::uint32_t>(ids));
}

std::size_t Component::GetSubComponentCount() const
{
    return m_part->GetInstances().size();
}

IfComponent* Component::GetSubComponent(std::size_t index) const
{
    const std::vector<PartObject*>& instances = m_part->GetInstances();
    if (index >= instances.size())
        return nullptr;
    const auto* instance =
        QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instances[index]));
    return instance ? instance->GetComponent() : nullptr;
}

IfSomething* Component::GetDefaultObject(unsigned number) const
{
    PartObject* object = m_part->GetDefaultObject(number);
    return object ? static_cast<IfFeature*>(object) : nullptr;
}

IfFeature* Component::FindObject(const MbName& name, unsigned objType, bool checkType,
                                 bool deep) const
{
    if (PartObject* found = m_part->FindByName(name, checkType ? objType : otype::Unknown))
        return found;
    if (deep)
        for (std::size_t i = 0; i < GetSubComponentCount(); ++i)
            if (IfFeature* found = GetSubComponent(i)->FindObject(name, objType, checkType, true))
                return found;
    return nullptr;
}

Component* ShownEmbodimentTop(IfComponent& component)
{
    if (auto* own = dynamic_cast<Component*>(&component))
        return own;
    const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(&component);
    return instance ? dynamic_cast<Component*>(instance->GetSourceComponent()) : nullptr;
}

} // namespace model
