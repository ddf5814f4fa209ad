#pragma once
// The events object of a document editor: its nineteen event tables (D3EditorEventHub), and a
// subscriber of the model's change notifications for the editor's edit document that turns
// them into editor events and into the editor's object events.
//
// Reactions (the "object events" are the owner's IObject3DEvents):
// - removal of features from the edit document: asked before (the object events' BeginDelete
//   answer is the subscriber's CanChange), told at once (Delete);
// - features added to a component of any document: CreateObject after the change;
// - features of the edit document updated: UpdateObject after the change, once per feature
//   that is not null;
// - roll-back in the edit document: BeginRollbackFeature at once (its answer is not used),
//   RollbackFeature after the change;
// - rebuild of the edit document: Rebuild after the change;
// - current embodiment of the edit document set: ChangeCurrentEmbodiment after the change,
//   with the new top component and its marking;
// - embodiment added to the edit document: CreateEmbodiment after the change, with the owner's
//   top component and the new embodiment's marking;
// - embodiment removed from the edit document: DeleteEmbodiment and the object events' Delete
//   at once, with the removed embodiment's top component;
// - source of an instance of the edit document changed: UpdateObject after the change, for the
//   instance seen in the assembly that lists it;
// - load type of a component set: LoadStateChange after the change, with the instances of the
//   component's document inside the owner's top component, when there are any;
// - visibility of an object of the edit document: Hidden after the change;
// - exclusion of features of a component of any document: Excluded after the change, once for
//   every component of the owner's top component that shows the component;
// - properties of an object of the edit document: UpdateObject after the change, seen through
//   the assembly that holds the component (its top component).
// Actions queued for after a change hold the owner and this object by plain pointer: the model
// core completes them within the change, while both live.
#include "partmodel3d/D3ModelSubscriber.h"
#include "workspace3d/Editor/Impl/D3EditorEventHub.h"

class D3DocumentEditor;

class D3EditorEvents final : public D3EditorEventHub, public model::D3ModelSubscriber
{
public:
    // The owner outlives the object.
    explicit D3EditorEvents(D3DocumentEditor* owner) : m_owner(owner) {}

    bool WantsHandleChanges(const model::DescriptionSet& models) const override;

    bool CanChange(const model::D3NotifyRemoveFeatures& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveFeatures& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyAddFeatures& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyUpdateFeatures& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRollbackFeature& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRebuild& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetCurrentEmbodiment& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeVisibility& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyExcludeFeatures& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeProperties& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeInstanceSource& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySimplifiedComponent& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyAddEmbodiment& change) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveEmbodiment& change) override;

    using model::D3ModelSubscriber::BeginChanged;
    using model::D3ModelSubscriber::CanChange;

private:
    // Whether the component belongs to the owner's edit document.
    bool InEditDocument(const IfComponent* component) const;

    D3DocumentEditor* m_owner;
};
