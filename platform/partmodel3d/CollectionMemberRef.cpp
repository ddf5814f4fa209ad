#include "partmodel3d/CollectionMemberRef.h"

#include <span>

#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"

std::optional<CollectionMember> MakeCollectionMember(const CompTrObject<IfSomething>& object)
{
    IfComponent* context = object.editComponent ? object.editComponent : object.component;
    // Only objects seen through the component (or one above it) of the same component tree.
    if (!object.obj || !object.component || GetTopComp(context) != GetTopComp(object.component))
        return std::nullopt;
    const ComponentPath contextPath = context->GetComponentPath();
    const ComponentPath objectPath = object.component->GetComponentPath();
    if (!contextPath.IsSubDirectory(objectPath))
        return std::nullopt;
    CollectionMember member;
    member.path = ComponentPath(
        std::span<const SimpleName>(objectPath.begin() + contextPath.Count(), objectPath.end()));
    if (const IfRefObject* named = QueryInterface<IfRefObject>(object.obj);
        named && !named->GetId().IsEmpty()) {
        member.name = named->GetId();
        member.type = named->GetObjType();
        return member;
    }
    const IfPrimitive* primitive = QueryInterface<IfPrimitive>(object.obj);
    if (!primitive || primitive->GetBodyIndex() != 0 || primitive->GetIdentity().holder != 0)
        return std::nullopt;
    member.name = primitive->GetIdentity().name;
    member.type = CollectionMember::bodyItem;
    return member;
}

CompWrObject<IfSomething> FindCollectionMember(IfComponent& owner, const CollectionMember& member)
{
    CompWrObject<IfSomething> found;
    ComponentPath path = owner.GetComponentPath();
    for (std::uint32_t id : member.path)
        path.Add(id);
    IfComponent* component =
        member.path.IsEmpty() ? &owner : FindComponentByPath(GetTopComp(&owner), path);
    if (!component)
        return found;
    if (member.type == CollectionMember::bodyItem) {
        if (SPtr<model::PartPrimitive> primitive =
                model::FindBodyPrimitive(*component, member.name))
            found.obj = SPtr<IfSomething>(static_cast<IfPrimitive*>(primitive.get()));
    } else if (const PartRebuildResult* part = component->ReturnPartRebuildResult()) {
        found.obj =
            SPtr<IfSomething>(static_cast<IfFeature*>(part->FindByName(member.name, member.type)));
    }
    if (found.obj) {
        found.component = SPtr<IfComponent>(component);
        found.editComponent = SPtr<IfComponent>(&owner);
    }
    return found;
}
