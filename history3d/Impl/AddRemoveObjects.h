#pragma once
// Undo records of objects added to a part (UndoAddObjects) or removed from it
// (UndoRemoveObjects). Taking the objects out and putting them back are the two halves
// (RemoveObjects, RestoreObjects); the leaf classes only choose which half undo and redo run.
//
// The record keeps the objects themselves alive (counted) for its whole life, so they come
// back as the same objects with their ids, names, records and states, each after the object
// that preceded it when it was captured. It also keeps the part's roll-back object and current
// coordinate system, by name and type, and puts them back after the objects; and, in its
// store, the part's variables and the objects' ingot definitions as they were each time the
// objects were taken out (written anew at every removal, read back at every return).
//
// Objects put back are followed by an update of the variant of the part's component (the
// embodiment whose top component it is: embodiment::utils::UpdateVariant). Instances taken back
// out of the store lose an in-place flag they carry when the variant holds no in-place edit
// (embodiment::utils::HoldsNoInPlaceEdit): the edit they were part of ended while they were out.
//
// UndoRemoveObjects is made before the removal and snapshots at once; UndoAddObjects after the
// addition, and stores its state at its first undo.
#include "history3d/Command.h"
#include "history3d/Impl/AddFeatureParam.h"
#include "history3d/Impl/FeatureHash.h"
#include "history3d/Impl/IngotsContainer.h"
#include "history3d/Impl/NamedReference.h"

#include "basekit/SPtr.h"

#include <memory>
#include <vector>

class IfFeature;
class PartObject;
class PartRebuildResult;

namespace undoredo::impl {

class UndoAddRemoveObjects : public Command, public IngotsContainer
{
public:
    // Captures the objects that the component's part lists; duplicates are removed from
    // `objects` in place (the first occurrence stays).
    UndoAddRemoveObjects(const CommandLocation& location, std::vector<SPtr<IfFeature>>& objects);
    ~UndoAddRemoveObjects() override;

    void Snapshot() override { m_states.Save(this); }
    // The entry "UndoAddRemoveObjects" (present whenever the state was stored), the part's
    // variables under the number 155 and the objects' ingot definitions.
    bool Write(IfVexlorRWModel* model) override;
    bool Read(IfVexlorRWModel* model) override;
    void AfterRead() override;
    void AfterWrite() override;

    // Takes the objects out (stores the state first); false without the component or its part.
    bool RemoveObjects();
    // Puts the objects back from the stored state; false when nothing was ever stored.
    bool RestoreObjects();

    std::size_t GetObjectCount() const { return m_features.size(); }

private:
    void RebindFeatures(PartRebuildResult& part);
    void ClearStaleInPlaceFlags(const IfComponent& component) const;
    bool ReinsertObjects(IfComponent& component, PartRebuildResult& part);
    // Adds the objects that are missing, each run of consecutive positions in one addition
    // after the object that preceded it; the earliest object put back, or null.
    PartObject* RestoreFeatures(IfComponent& component, PartRebuildResult& part);

    FeatureHash m_states;
    std::vector<std::unique_ptr<AddFeatureParam>> m_features;
    NamedReference m_rollBack;
    NamedReference m_currentCS;
};

class UndoAddObjects final : public UndoAddRemoveObjects
{
public:
    using UndoAddRemoveObjects::UndoAddRemoveObjects;

    bool Redo() override { return RestoreObjects(); }
    bool Undo() override { return RemoveObjects(); }
};

class UndoRemoveObjects final : public UndoAddRemoveObjects
{
public:
    using UndoAddRemoveObjects::UndoAddRemoveObjects;

    bool Redo() override { return RemoveObjects(); }
    bool Undo() override { return RestoreObjects(); }
};

} // namespace undoredo::impl
