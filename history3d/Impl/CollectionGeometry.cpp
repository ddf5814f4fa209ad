#include "history3d/Impl/CollectionGeometry.h"

#include "modelctl3d/Collections.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartRebuildResult.h"

namespace undoredo::impl {

namespace {

// The component of the command with its document and collections container; any part
// missing leaves them all null.
struct Collections
{
    IfComponent* component = nullptr;
    D3Document* document = nullptr;
    CollectionsCopyGeometryContainer* container = nullptr;

    explicit Collections(const CommandLocation& location)
    {
        IfComponent* found = ResolveCommandLocation(location);
        D3Document* holder = found ? ::GetDocument(*found) : nullptr;
        CollectionsCopyGeometryContainer* collections =
            holder ? holder->GetCollectionsContainerManager().GetCollectionsContainer(*found)
                   : nullptr;
        if (collections) {
            component = found;
            document = holder;
            container = collections;
        }
    }
};

} // namespace

AddCollectionGeometry::AddCollectionGeometry(const CommandLocation& location,
                                             const CollectionCopyGeometry& added)
    : Command(location), m_geometry(added.Copy())
{
}

bool AddCollectionGeometry::Redo()
{
    const Collections live(GetLocation());
    if (live.container && !live.container->GetCollection(m_geometry->GetNumber())) {
        const SPtr<CollectionCopyGeometry> copy = m_geometry->Copy();
        controller::RunLocked(
            controller::collection::Add(*live.document, *live.component, *copy, false));
    }
    return true;
}

bool AddCollectionGeometry::Undo()
{
    const Collections live(GetLocation());
    CollectionCopyGeometry* present =
        live.container ? live.container->GetCollection(m_geometry->GetNumber()) : nullptr;
    if (!present)
        return true;
    m_geometry->UpdateFrom(*present);
    controller::RunLocked(
        controller::collection::Delete(*live.document, *live.component, {present}));
    return true;
}

UpdateCollectionGeometry::UpdateCollectionGeometry(const CommandLocation& location,
                                                   const CollectionCopyGeometry& before,
                                                   const CollectionCopyGeometry& after)
    : Command(location), m_oldGeometry(before.Copy()), m_newGeometry(after.Copy())
{
    m_newGeometry->SetNumber(m_oldGeometry->GetNumber());
}

bool UpdateCollectionGeometry::ApplyGeometry(const CollectionCopyGeometry& geometry)
{
    const Collections live(GetLocation());
    if (CollectionCopyGeometry* present =
            live.container ? live.container->GetCollection(geometry.GetNumber()) : nullptr)
        controller::RunLocked(
            controller::collection::Edit(*live.document, *live.component, *present, geometry));
    return true;
}

namespace {

CommandLocation WithEmbodiment(CommandLocation location, const MbPath& embodimentPath)
{
    location.componentEmbodimentPath = embodimentPath;
    return location;
}

} // namespace

DeleteCollectionGeometry::DeleteCollectionGeometry(const CommandLocation& location,
                                                   const std::vector<IfCollection*>& collections,
                                                   const MbPath& embodimentPath)
    : Command(WithEmbodiment(location, embodimentPath))
{
    for (IfCollection* collection : collections)
        if (collection)
            m_collections.push_back(collection->Copy());
}

bool DeleteCollectionGeometry::Run(bool redo)
{
    const Collections live(GetLocation());
    if (!live.container)
        return true;
    if (redo)
        live.container->RedoDeleteCollection(m_collections);
    else
        live.container->UndoDeleteCollection(m_collections, *live.document);
    if (PartRebuildResult* part = live.component->ReturnPartRebuildResult())
        part->GetStampCounter().IncrementGeom();
    return true;
}

} // namespace undoredo::impl
