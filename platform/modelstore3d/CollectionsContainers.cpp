#include "modelstore3d/CollectionsContainers.h"

#include <algorithm>

#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"

CollectionCopyGeometry* CollectionsCopyGeometryContainer::GetCollection(std::uint32_t number) const
{
    for (const SPtr<CollectionCopyGeometry>& collection : m_collections)
        if (collection->GetNumber() == number)
            return collection.get();
    return nullptr;
}

bool CollectionsCopyGeometryContainer::Add(SPtr<CollectionCopyGeometry> collection)
{
    if (!collection || collection->GetNumber() == IfCollection::noNumber ||
        GetCollection(collection->GetNumber()))
        return false;
    m_collections.push_back(std::move(collection));
    return true;
}

bool CollectionsCopyGeometryContainer::Remove(std::uint32_t number)
{
    const auto found = std::find_if(m_collections.begin(), m_collections.end(),
                                    [number](const auto& c) { return c->GetNumber() == number; });
    if (found == m_collections.end())
        return false;
    m_collections.erase(found);
    return true;
}

void CollectionsCopyGeometryContainer::RedoDeleteCollection(const CollectionCopies& copies)
{
    for (const SPtr<CollectionCopyGeometry>& copy : copies)
        if (copy)
            Remove(copy->GetNumber());
}

void CollectionsCopyGeometryContainer::UndoDeleteCollection(const CollectionCopies& copies,
                                                            D3Document& document)
{
    for (const SPtr<CollectionCopyGeometry>& copy : copies)
        if (copy && Add(copy->Copy()))
            document.GetCollectionsContainerManager().NoteNumber(copy->GetNumber());
}

CollectionsCopyGeometryContainer*
CollectionsContainersManager::GetCollectionsContainer(const IfComponent& component)
{
    const EmbodimentsTree& embodiments = m_owner.GetEmbodiments();
    const EmbodimentsTree::Node* node = embodiments.FindByComponent(component);
    if (!node)
        return nullptr;
    const MbPath path = embodiments.GetPath(*node);
    if (CollectionsCopyGeometryContainer* found = FindContainer(path))
        return found;
    m_containers.emplace_back(path, std::make_unique<CollectionsCopyGeometryContainer>());
    return m_containers.back().second.get();
}

CollectionsCopyGeometryContainer*
CollectionsContainersManager::FindContainer(const MbPath& embodimentPath) const
{
    for (const auto& [path, container] : m_containers)
        if (path == embodimentPath)
            return container.get();
    return nullptr;
}

CollectionCopyGeometry* CollectionsContainersManager::GetCollection(std::uint32_t number) const
{
    for (const auto& entry : m_containers)
        if (CollectionCopyGeometry* found = entry.second->GetCollection(number))
            return found;
    return nullptr;
}

void CollectionsContainersManager::NoteNumber(std::uint32_t number)
{
    if (number != IfCollection::noNumber && number >= m_nextNumber)
        m_nextNumber = number + 1;
}

void CollectionsContainersManager::Write(writer& out) const
{
    std::vector<const std::pair<MbPath, std::unique_ptr<CollectionsCopyGeometryContainer>>*> kept;
    for (const auto& entry : m_containers)
        if (m_owner.GetEmbodiments().Find(entry.first) && !entry.second->GetCollections().empty())
            kept.push_back(&entry);
    out.writeCount(kept.size());
    for (const auto* entry : kept) {
        out << entry->first;
        out.writeCount(entry->second->GetCollections().size());
        for (const SPtr<CollectionCopyGeometry>& collection : entry->second->GetCollections())
            collection->Write(out);
    }
}

bool CollectionsContainersManager::Read(reader& in)
{
    decltype(m_containers) read;
    std::uint32_t next = 1;
    const std::size_t count = in.readCount(8);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        MbPath path;
        in >> path;
        if (!in.good() || !m_owner.GetEmbodiments().Find(path))
            return false;
        auto container = std::make_unique<CollectionsCopyGeometryContainer>();
        const std::size_t collections = in.readCount(16);
        for (std::size_t j = 0; j < collections && in.good(); ++j) {
            SPtr<CollectionCopyGeometry> collection = CollectionCopyGeometry::Create();
            if (!collection->Read(in) || !container->Add(collection))
                return false;
            next = std::max(next, collection->GetNumber() + 1);
        }
        read.emplace_back(std::move(path), std::move(container));
    }
    if (!in.good())
        return false;
    m_containers = std::move(read);
    m_nextNumber = std::max(m_nextNumber, next);
    return true;
}
