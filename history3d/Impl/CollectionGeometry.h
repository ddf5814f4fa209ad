#pragma once
// Changes of the geometry collections of a component (the top component of an embodiment):
// an added collection, an edited one and deleted ones. Each command keeps copies of the
// collections it needs and finds the live ones again by their numbers in the component's
// container, so the same command undoes and redoes any number of times.
#include "history3d/Command.h"

#include "modelstore3d/CollectionsContainers.h"

#include <vector>

class IfCollection;

namespace undoredo::impl {

// Undo deletes the added collection, keeping its state at that moment (so an edit made since
// comes back with the redo); redo adds a copy under the same number unless one is there.
class AddCollectionGeometry final : public Command
{
public:
    AddCollectionGeometry(const CommandLocation& location, const CollectionCopyGeometry& added);

    bool Redo() override;
    bool Undo() override;

private:
    SPtr<CollectionCopyGeometry> m_geometry;
};

// Undo gives the live collection its state before the edit, redo its state after it.
class UpdateCollectionGeometry final : public Command
{
public:
    UpdateCollectionGeometry(const CommandLocation& location, const CollectionCopyGeometry& before,
                             const CollectionCopyGeometry& after);

    bool Redo() override { return ApplyGeometry(*m_newGeometry); }
    bool Undo() override { return ApplyGeometry(*m_oldGeometry); }
    bool ApplyGeometry(const CollectionCopyGeometry& geometry);

private:
    SPtr<CollectionCopyGeometry> m_oldGeometry;
    SPtr<CollectionCopyGeometry> m_newGeometry;
};

// Undo puts the deleted collections back from their copies, redo deletes them again; either
// advances the component's geometry stamp.
class DeleteCollectionGeometry final : public Command
{
public:
    // The embodiment path stands for the location's own: the collections belong to the top
    // component of that embodiment.
    DeleteCollectionGeometry(const CommandLocation& location,
                             const std::vector<IfCollection*>& collections,
                             const MbPath& embodimentPath);

    bool Redo() override { return Run(true); }
    bool Undo() override { return Run(false); }

private:
    bool Run(bool redo);

    CollectionCopies m_collections;
};

} // namespace undoredo::impl
