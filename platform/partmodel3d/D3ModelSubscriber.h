#pragma once
// Subscribers of the model core's change notifications.
//
// A D3ModelSubscriber is notified from its construction to its destruction. For each change the
// core asks only the subscribers whose WantsHandleChanges accepts the changed model, and only
// those that existed when the change began (a subscriber made during a change takes part from
// the next one; one destroyed during a change is not called again, and its pending actions are
// completed as its base unsubscribes, so they must not use the derived object). Per change:
//   1. CanChange(kind) to every taking part; any false and nothing happens (no OpenChanged,
//      no BeginChanged, no change, no CommitChanged);
//   2. OpenChanged, once per subscriber and change;
//   3. BeginChanged(kind), in subscription order; the returned actions are collected;
//   4. the change itself;
//   5. when the outermost change ends: the collected actions are destroyed, last collected
//      first, then CommitChanged with the models and the kinds that occurred.
// All calls come on the thread that changes the model.
#include <memory>

#include "partmodel3d/D3Notify.h"
#include "partmodel3d/ModelDescription.h"
#include "partmodel3d/SequencingOfActions.h"

namespace model {

namespace detail {
struct SubscriberSlot;
}

template <class Kind> class OneNotifyDataHandler
{
public:
    // Called before a change of this kind, on the old state. The result, when not empty, is
    // destroyed after the change.
    virtual std::unique_ptr<ISequencingOfActions> BeginChanged(const Kind&) { return {}; }
    // Whether the subscriber lets the change happen.
    virtual bool CanChange(const Kind&) { return true; }

protected:
    virtual ~OneNotifyDataHandler() = default;
};

template <class... Kinds> class NotifyDataHandlerOf : public OneNotifyDataHandler<Kinds>...
{
public:
    using OneNotifyDataHandler<Kinds>::BeginChanged...;
    using OneNotifyDataHandler<Kinds>::CanChange...;
};

using NotifyDataHandler = NotifyDataHandlerOf<
    D3NotifyChangeModel, D3NotifyRemoveFeatures, D3NotifyAddFeatures, D3NotifyUpdateFeatures,
    D3NotifyRollbackFeature, D3NotifyFeaturesSequence, D3NotifyFixComponent,
    D3NotifyMakeInstancesLocal, D3NotifyChangeInstanceSource, D3NotifyChangeDefCont,
    D3NotifyReloadDocument, D3NotifyLoadDocument, D3NotifySimplifiedComponent,
    D3NotifyRenameDocument, D3NotifyAddEmbodiment, D3NotifyMoveEmbodiment, D3NotifyRemoveEmbodiment,
    D3NotifySetCurrentEmbodiment, D3NotifyConvertVariant, D3NotifyAddCollection,
    D3NotifyEditCollection, D3NotifyRemoveCollections, D3NotifyBuild, D3NotifyRebuild,
    D3NotifyRestore, D3NotifyStraighten, D3NotifyChangeObjectEnable, D3NotifyExcludeFeatures,
    D3NotifyFlexible, D3NotifyUpdateLayersInfo, D3NotifyChangeLayer, D3NotifyChangeProperties,
    D3NotifyChangeCurrentCS, D3NotifySetComponentPlacement, D3NotifyDeleteInstancesBind,
    D3NotifySetInstancePlacement, D3NotifyChangeLevelDependence, D3NotifyMoveToLayoutGeom,
    D3NotifyChangeUnfold, D3NotifyChangeTDem, D3NotifyChangeDismantleParams, D3NotifyChangeAddNum,
    D3NotifyChangeComponentVariables, D3NotifyChangeVisibility>;

class ModelSubscriber : public NotifyDataHandler
{
public:
    // Once per change, before the first BeginChanged; the result is destroyed with the actions.
    virtual std::unique_ptr<ISequencingOfActions> OpenChanged() { return {}; }
    // Once per change that this subscriber was opened for, after the deferred actions.
    virtual void CommitChanged(const ChangedModels&) {}
    virtual bool WantsHandleChanges(const DescriptionSet& models) const = 0;

    ~ModelSubscriber() override = default;
};

class D3ModelSubscriber : public ModelSubscriber
{
public:
    D3ModelSubscriber();
    D3ModelSubscriber(const D3ModelSubscriber&) = delete;
    D3ModelSubscriber& operator=(const D3ModelSubscriber&) = delete;
    ~D3ModelSubscriber() override;

private:
    std::shared_ptr<detail::SubscriberSlot> m_slot;
};

} // namespace model
