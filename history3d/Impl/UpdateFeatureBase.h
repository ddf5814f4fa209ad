#pragma once
// Base of the records that put back the contents of features a change edited in place: their
// records, enabled states and owners, and the component's variables. The features themselves
// stay in the part.
//
// The state lives in the record's own store (states): Snapshot writes the features as they
// are now, found by name and type, together with the part's variables; reading it back gives
// one copy per feature, which the model's update hands to the live feature. Undo first keeps
// the present state in a twin record and puts back its own; redo refreshes its own state and
// puts back the twin's, so undo and redo can alternate any number of times.
//
// The caller takes the snapshot before the change (Snapshot, or the manager's snapshot flag).
#include "history3d/Command.h"
#include "history3d/Impl/AddFeatureParam.h"
#include "history3d/Impl/FeatureHash.h"
#include "history3d/Impl/IngotsContainer.h"

#include "basekit/SPtr.h"
#include "modelctl3d/ModelAction.h"

#include <memory>
#include <vector>

class IfComponent;
class IfFeature;
class PartRebuildResult;

namespace undoredo::impl {

class UpdateFeatureBase : public Command, public IngotsContainer
{
public:
    UpdateFeatureBase(const CommandLocation& location,
                      const std::vector<SPtr<IfFeature>>& features);
    ~UpdateFeatureBase() override;

    void Snapshot() override;
    // The part's variables under the number 155 of the writing catalogue, then the features'
    // ingot definitions, then the entry "addParamsBase": one object per kept feature, in order
    // (none for a feature that is no longer found).
    bool Write(IfVexlorRWModel* model) override;
    bool Read(IfVexlorRWModel* model) override;
    void AfterRead() override;
    void AfterWrite() override;
    void AfterRedo() override { ReleaseCopies(); }
    void AfterUndo() override { ReleaseCopies(); }

    std::size_t GetFeatureCount() const { return m_params.size(); }

protected:
    // The live feature a kept feature stands for now; null when it is gone.
    virtual IfFeature* FindLive(const AddFeatureParam& param, PartRebuildResult& part) const;
    // Whether this record puts the feature back (every feature, unless a record says otherwise).
    virtual bool Handles(const IfFeature& feature) const;
    // A record of the same class over the given features, at the same location.
    virtual std::unique_ptr<UpdateFeatureBase>
    MakeTwin(const std::vector<SPtr<IfFeature>>& features) const = 0;

    // Changes that go before the features get their stored records back, in the same lock (the
    // copies an array generated); none unless a record says otherwise.
    virtual void AddRestoringActions(IfComponent& component, PartRebuildResult& part,
                                     std::vector<controller::ModelActionPtr>& actions);

    // Runs after the stored records were given back (the places of the components the mate
    // solver moved); nothing unless a record says otherwise.
    virtual void AfterApplied(IfComponent& component);

    // The halves of Undo and Redo shared by the records.
    bool UndoWithTwin();
    bool RedoWithTwin();

private:
    std::vector<SPtr<IfFeature>> FindLiveFeatures(PartRebuildResult& part) const;
    // Reads the stored state back and hands each copy to its live feature.
    bool ApplyStored();
    void ReleaseCopies();

    FeatureHash m_states;
    std::vector<std::unique_ptr<AddFeatureParam>> m_params;
    std::unique_ptr<UpdateFeatureBase> m_twin;
};

} // namespace undoredo::impl
