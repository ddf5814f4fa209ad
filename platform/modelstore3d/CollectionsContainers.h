#pragma once
// The geometry collections of a 3D document: one container per embodiment, holding the
// collections of that embodiment's top component in the order they were added. Numbers are
// unique in the document and never given twice in a session (a collection put back by undo
// keeps its own). The controllers change them (controller::collection), inside a model change;
// undo puts deleted ones back and takes them again directly.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/MbPath.h"
#include "partmodel3d/CollectionCopyGeometry.h"

class D3Document;
class IfComponent;
class reader;
class writer;

using CollectionCopies = std::vector<SPtr<CollectionCopyGeometry>>;

class CollectionsCopyGeometryContainer
{
public:
    const CollectionCopies& GetCollections() const { return m_collections; }
    CollectionCopyGeometry* GetCollection(std::uint32_t number) const;

    // For the controllers: the collection must carry a number not held here.
    bool Add(SPtr<CollectionCopyGeometry> collection);
    bool Remove(std::uint32_t number);

    // Deletes the collections of the copies' numbers again.
    void RedoDeleteCollection(const CollectionCopies& copies);
    // Puts copies of the copies back, each under its own number, unless one of that number is
    // there.
    void UndoDeleteCollection(const CollectionCopies& copies, D3Document& document);

private:
    CollectionCopies m_collections;
};

class CollectionsContainersManager
{
public:
    explicit CollectionsContainersManager(D3Document& owner) : m_owner(owner) {}
    CollectionsContainersManager(const CollectionsContainersManager&) = delete;
    CollectionsContainersManager& operator=(const CollectionsContainersManager&) = delete;

    // The container of the component when it is the top component of one of the document's
    // embodiments (made on first use); null for any other component.
    CollectionsCopyGeometryContainer* GetCollectionsContainer(const IfComponent& component);
    // The container of the embodiment at the path, or null when it has none yet.
    CollectionsCopyGeometryContainer* FindContainer(const MbPath& embodimentPath) const;
    // The collection of that number in any container, or null.
    CollectionCopyGeometry* GetCollection(std::uint32_t number) const;

    // A number no collection of the document has had in this session.
    std::uint32_t NewNumber() { return m_nextNumber++; }
    // Numbers met (read from a file, put back by undo) are never given again.
    void NoteNumber(std::uint32_t number);

    // Containers of the embodiments that exist, each with its path and collections.
    void Write(writer& out) const;
    // Replaces all containers only when everything reads.
    bool Read(reader& in);

private:
    D3Document& m_owner;
    std::vector<std::pair<MbPath, std::unique_ptr<CollectionsCopyGeometryContainer>>> m_containers;
    std::uint32_t m_nextNumber = 1;
};
