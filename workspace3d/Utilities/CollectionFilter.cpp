#include "workspace3d/Utilities/CollectionFilter.h"

#include "modelstore3d/CollectionsContainers.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfCollectionName.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/WrapperUtil.h"

namespace {

// Objects bound to a body of their component (the host's interface 2009).
constexpr unsigned bodyBoundInterface = 2009;
// An operation that works on a set of solids, and the interfaces that make the set surfaces.
constexpr unsigned solidsChoiceInterface = 2355;
constexpr unsigned surfaceInterfaces[] = {2219, 2215, 2376, 2089, 2225, 2436};

bool Answers(const IfSomething* object, unsigned id)
{
    return object && object->QueryInterfaceCast(id) != nullptr;
}

const void* Identity(const IfSomething* object)
{
    return object ? dynamic_cast<const void*>(object) : nullptr;
}

// The shell thread a member stands for, else the owner of a face, edge or vertex.
const IfSomething* MemberObject(CompTrObject<IfSomething> member)
{
    CompTrObject<IfSomething> thread = member;
    if (WrapperUtil::GetShellThreadByWrapper(thread, 2))
        return thread.obj;
    const IfPrimitive* primitive = QueryInterface<IfPrimitive>(member.obj);
    return primitive ? primitive->GetOwnerSomething(0) : nullptr;
}

} // namespace

bool CollectionFilter::StartComponentFilter(const IfComponent& component)
{
    std::wstring name;
    if (const IfCollectionName* own = QueryInterface<IfCollectionName>(&component))
        name = own->GetCollectionName();
    if (name.empty())
        name = m_name;
    m_members.clear();
    D3Document* document = GetDocument(component);
    if (!document || name.empty())
        return true;
    const CollectionsCopyGeometryContainer* container =
        document->GetCollectionsContainerManager().GetCollectionsContainer(component);
    if (!container)
        return true;
    for (const SPtr<CollectionCopyGeometry>& collection : container->GetCollections()) {
        if (collection->GetName() != name)
            continue;
        IfComponent& owner = const_cast<IfComponent&>(component);
        for (std::size_t i = 0; i < collection->Count(); ++i)
            if (const void* identity = Identity(MemberObject(collection->GetObject(owner, i).ToCompTr())))
                m_members.insert(identity);
        break;
    }
    return true;
}

bool CollectionFilter::Pass(const CompTrObject<const IfSomething>& object) const
{
    const IfSomething* o = object.obj;
    if (!o || (!Answers(o, iid::ShellThreadWrapper) && !Answers(o, bodyBoundInterface)))
        return true;
    if (Answers(o, iid::IfPartOperation) || m_name.empty() || m_members.empty())
        return true;
    return m_members.count(Identity(o)) != 0;
}

int GetChoiceType(const IfSomething& object)
{
    if (!Answers(&object, solidsChoiceInterface))
        return 0;
    for (unsigned id : surfaceInterfaces)
        if (Answers(&object, id))
            return 2;
    return 1;
}
