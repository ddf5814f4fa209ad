#pragma once
// The model subscriber of an open transaction: while the outermost transaction of a manager is
// open, it turns the model's change notifications about the manager's document into undo
// records and adds them to the open step.
//
// Records that must see the state before a change are made in BeginChanged; those that need
// the changed model are made by deferred actions after the change. Records of features and
// their contents go through the product-metadata bracket of the transaction, which the
// subscriber flushes when it ends, before its transaction closes the step. Nothing is
// recorded while the manager's recording is locked (no location is given then). It never
// refuses a change.
//
// A deferred action that throws is reported by an assertion; the half-recorded step is dropped
// with the level's history (a step that undoes half a change would corrupt the model), and
// the subscriber records nothing more.
//
// Handled here: removed, added and updated features, the roll-back position, the feature
// order, enabling, exclusion, layers and the current coordinate system of part objects, the
// properties of a part's bodies, the variables of a part's own component, the technical demands
// of the document, its embodiments (added, removed, moved, made current, turned into visions;
// also the embodiment an instance shows), the geometry collections of the embodiments of any
// open document, of assembly instances their sources and bindings (deleted, made local),
// placements, fixing, flexibility, level dependence, additional number and layout geometry, and
// of components their placement matrix and an assembly's dismantle parameters.
#include "history3d/Impl/ComponentPlaces.h"
#include "history3d/Impl/Manager.h"
#include "history3d/Impl/MetaDataBracket.h"

#include "basekit/SPtr.h"
#include "partmodel3d/D3ModelSubscriber.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class IfFeature;

namespace undoredo::impl {

class Manager::TransactionQueueAndSubscribe final : public model::D3ModelSubscriber
{
public:
    TransactionQueueAndSubscribe(Manager& manager, D3Document* document);
    ~TransactionQueueAndSubscribe() override;

    bool WantsHandleChanges(const model::DescriptionSet& models) const override;
    void CommitChanged(const model::ChangedModels&) override {}

    using model::D3ModelSubscriber::BeginChanged;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveFeatures& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyAddFeatures& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyUpdateFeatures& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRollbackFeature& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyFeaturesSequence& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeObjectEnable& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyExcludeFeatures& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyUpdateLayersInfo& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeLayer& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeProperties& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeCurrentCS& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeComponentVariables& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeTDem& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyFixComponent& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyFlexible& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetInstancePlacement& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeLevelDependence& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeAddNum& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeInstanceSource& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyAddEmbodiment& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyMoveEmbodiment& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveEmbodiment& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetCurrentEmbodiment& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyConvertVariant& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyAddCollection& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyEditCollection& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveCollections& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyDeleteInstancesBind& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyMakeInstancesLocal& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetComponentPlacement& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeDismantleParams& notify) override;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyMoveToLayoutGeom& notify) override;

private:
    // Where records end up: through the bracket while the subscriber lives, else straight to
    // the manager.
    class Sink;

    std::optional<CommandLocation> Location(IfComponent* component);
    // The top component of the embodiment at the path in the open document whose collections
    // the manager is; null when there is none.
    IfComponent* CollectionsComponent(const CollectionsContainersManager* manager,
                                      const MbPath& path) const;
    // Adds the record `make` gives, at the assembly the component belongs to, with the places
    // its mate group keeps before the change; nothing for a component of no assembly.
    using MakeWithPlaces =
        std::function<std::unique_ptr<Command>(const CommandLocation&, ComponentPlacesUtils)>;
    void AddWithPlaces(IfComponent* component, const MakeWithPlaces& make);
    // An update record of one object of the component, through the bracket.
    void AddObjectUpdate(IfComponent* component, IfSomething* object);
    bool AddBracketed(std::unique_ptr<Command> record, bool complete);
    // Records the instance's own states (InstanceStates.h) when the change alters them.
    std::unique_ptr<ISequencingOfActions> RecordInstanceStates(IfSomething* object);
    // An action that runs `work` with the sink after the change.
    template <class Work>
    std::unique_ptr<ISequencingOfActions> Deferred(Work work);
    void Fail();

    Manager& m_manager;
    MetaDataBracket m_bracket;
    D3Document* m_document;
    bool m_failed = false;
    // The inserted components whose placement is recorded in this transaction: once each.
    std::set<const IfComponent*> m_placed;
    // Deferred actions tell by it whether the subscriber still lives when they run.
    std::shared_ptr<TransactionQueueAndSubscribe*> m_self;
};

} // namespace undoredo::impl
