#include "history3d/Impl/NamedReference.h"

#include "history3d/Impl/FindObjectByName.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/PartObject.h"

namespace undoredo::impl {

bool NamedReference::IsEmpty() const
{
    return name.IsEmpty() || (name.Count() == 1 && name.Ids()[0] == 0);
}

NamedReference TakeReference(const IfSomething* object)
{
    const IfRefObject* named = QueryInterface<IfRefObject>(object);
    if (!named)
        return {};
    return {named->GetId(), named->GetObjType()};
}

NamedReference TakeReference(const PartObject* object)
{
    if (!object)
        return {};
    return {object->GetId(), object->GetObjType()};
}

IfFeature* FindReferenced(const NamedReference& reference, PartRebuildResult* part)
{
    if (reference.IsEmpty())
        return nullptr;
    return FindObjectByName(reference.name, reference.type, part);
}

PartRebuildResult* PartOf(IfComponent* component)
{
    return component ? component->ReturnPartRebuildResult() : nullptr;
}

} // namespace undoredo::impl
