#include "partmodel3d/ReferenceContainer.h"

#include "partmodel3d/CollectionMemberRef.h"
#include "partmodel3d/D3Model.h"

bool ReferenceContainer::AddObject(const CompTrObject<IfSomething>& object)
{
    if (!object.obj)
        return false;
    CompTrObject<IfSomething> fromTop = object;
    fromTop.editComponent = object.component ? GetTopComp(object.component) : nullptr;
    m_entries.push_back({CompWrObject<IfSomething>(object), MakeCollectionMember(fromTop)});
    return true;
}

CompTrObject<IfSomething> ReferenceContainer::GetObject(std::size_t position) const
{
    return position < m_entries.size() ? m_entries[position].object.ToCompTr()
                                       : CompTrObject<IfSomething>();
}

bool ReferenceContainer::DeleteObject(std::size_t position)
{
    if (position >= m_entries.size())
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

void ReferenceContainer::RestoreReferences(IfComponent& owner)
{
    IfComponent* top = GetTopComp(&owner);
    if (!top)
        return;
    std::erase_if(m_entries, [top](Entry& entry) {
        if (!entry.reference)
            return false;
        CompWrObject<IfSomething> found = FindCollectionMember(*top, *entry.reference);
        if (!found.obj)
            return true;
        entry.object.obj = found.obj;
        entry.object.component = found.component;
        return false;
    });
}
