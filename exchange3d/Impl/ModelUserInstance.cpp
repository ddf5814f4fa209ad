#include "exchange3d/Impl/ModelUserInstance.h"

#include "basekit/Utf8.h"
#include "diagkit/Assert.h"
#include "exchange3d/Impl/ConvUtils/ComponentAttrs.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/IfUserObject.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

#include <map>

namespace converters {
namespace {

// The key of the information object linked to the object inside the component; 0 without.
UniqueMetaObjectKey ObjectKey(const IfSomething* object, const IfComponent* component)
{
    const auto* named = QueryInterface<IfRefObject>(object);
    return named && component ? utils::GetObjectUniqueKey(*component, named->GetId()) : 0;
}

std::vector<SPtr<MbAttribute>> UserObjectAttributes(const IfSomething* object,
                                                    const IfComponent* component)
{
    std::vector<SPtr<MbAttribute>> attributes;
    const bool provider = QueryInterface<IfGeometryProvider>(object) != nullptr;
    if (const auto* feature = QueryInterface<IfFeature>(object))
        attributes.emplace_back(new MbProductInfo(
            !provider, "", strings::ToUtf8(std::wstring(feature->GetFeatureName()))));
    const auto* user = QueryInterface<IfUserObject>(object);
    if (!user)
        if (const UniqueMetaObjectKey key = ObjectKey(object, component))
            attributes.emplace_back(
                new MbStringAttribute(utils::uniqueIdAttributeKey, std::to_wstring(key)));
    if (const auto* identifier = QueryInterface<IfComponentIdentifier>(object); user && identifier)
        attributes.emplace_back(new MbStringAttribute(utils::uniqueIdAttributeKey,
                                                      identifier->GetComponentIdentifier()));
    return attributes;
}

} // namespace

namespace utils {

const std::vector<unsigned>& UserDetailItemKinds(MbeItemKindRequest kind)
{
    static const std::map<MbeItemKindRequest, std::vector<unsigned>> table{
        {MbeItemKindRequest::all, {501}},
        {MbeItemKindRequest::closedSolids, {505}},
        {MbeItemKindRequest::openSolids, {301}},
        {MbeItemKindRequest::curves, {504, 201}},
        {MbeItemKindRequest::planarItems, {510}},
        {MbeItemKindRequest::points, {503, 101}},
        {MbeItemKindRequest::legends, {201}},
        {MbeItemKindRequest::meshes, {512, 508}},
        {MbeItemKindRequest::designations, {413}}};
    static const std::vector<unsigned> none;
    const auto found = table.find(kind);
    return found == table.end() ? none : found->second;
}

std::deque<SPtr<IfSomething>> CollectUserObjects(const IfComponent& component)
{
    std::deque<SPtr<IfSomething>> objects;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    if (!part)
        return objects;
    for (const SPtr<PartObject>& object : part->GetObjects()) {
        const auto* feature = static_cast<const IfFeature*>(object.get());
        const auto* user = object ? QueryInterface<IfUserObject>(feature) : nullptr;
        if (user && user->IsExportable())
            objects.emplace_back(const_cast<IfFeature*>(feature));
    }
    return objects;
}

} // namespace utils

UserDetail::UserDetail(SPtr<IfSomething> object, IfComponent* component)
    : m_object(std::move(object)), m_component(component)
{
    VX_ASSERT(m_object);
    if (QueryInterface<IfGeometryProvider>(m_object.get()))
        return;
    if (const auto* list = QueryInterface<IfSubObjectList>(m_object.get()))
        for (std::size_t i = 0; i < list->GetSubObjectCount(); ++i)
            m_subObjects.push_back(list->GetSubObject(i));
}

std::vector<SPtr<MbAttribute>> UserDetail::GetAttributes() const
{
    return UserObjectAttributes(m_object.get(), m_component);
}

void UserDetail::GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind, bool)
{
    if (!m_object) {
        VX_ASSERT(false);
        return;
    }
    const auto* provider = QueryInterface<IfGeometryProvider>(m_object.get());
    if (!provider)
        return;
    for (const unsigned code : utils::UserDetailItemKinds(kind))
        provider->GetItems(code, items);
}

SPtr<ItModelInstance> UserDetail::GetNextInstance(bool)
{
    VX_ASSERT(m_object);
    if (QueryInterface<IfGeometryProvider>(m_object.get()) || m_subObjects.empty())
        return nullptr;
    SPtr<IfSomething> front = std::move(m_subObjects.front());
    m_subObjects.pop_front();
    if (!front)
        return nullptr;
    return SPtr<ItModelInstance>(new UserInstance(std::move(front), m_component));
}

UserInstance::UserInstance(SPtr<IfSomething> object, IfComponent* component)
    : m_object(std::move(object)), m_component(component)
{
}

std::vector<SPtr<MbAttribute>> UserInstance::GetAttributes() const
{
    return UserObjectAttributes(m_object.get(), m_component);
}

SPtr<ItModelPart> UserInstance::GetPart()
{
    return SPtr<ItModelPart>(new UserDetail(m_object, m_component));
}

} // namespace converters
