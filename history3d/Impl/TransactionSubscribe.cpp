#include "history3d/Impl/TransactionSubscribe.h"

#include "history3d/Impl/AddRemoveObjects.h"
#include "history3d/Impl/BaseEmbodyment.h"
#include "history3d/Impl/ChangeTdem.h"
#include "history3d/Impl/CollectionGeometry.h"
#include "history3d/Impl/ComponentRecords.h"
#include "history3d/Impl/CurrentCS.h"
#include "history3d/Impl/EquParVar.h"
#include "history3d/Impl/ExcludeFeatures.h"
#include "history3d/Impl/FeatureOrder.h"
#include "history3d/Impl/FindObjectByName.h"
#include "history3d/Impl/FlexedComponents.h"
#include "history3d/Impl/InstanceBindings.h"
#include "history3d/Impl/InstanceSource.h"
#include "history3d/Impl/InstanceStates.h"
#include "history3d/Impl/MoveEmbodiment.h"
#include "history3d/Impl/SetObjectProperties.h"
#include "history3d/Impl/SetObjectsLayer.h"
#include "history3d/Impl/UpdateArrayComponents.h"
#include "history3d/Impl/UpdateCommand.h"
#include "history3d/Impl/UpdateFeature.h"
#include "history3d/Impl/UpdateLayerInfo.h"
#include "history3d/Impl/UpdateMate.h"
#include "history3d/Impl/UpdateSketch.h"

#include "diagkit/Assert.h"
#include "filemodel/VexlorDocRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfEnableState.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace undoredo::impl {

class Manager::TransactionQueueAndSubscribe::Sink
{
public:
    Sink(std::weak_ptr<TransactionQueueAndSubscribe*> self, const Manager& manager)
        : m_self(std::move(self)), m_manager(manager.GetAliveToken())
    {
    }

    std::optional<CommandLocation> Location(IfComponent& component) const
    {
        Manager* manager = GetManager();
        return manager ? MakeCommandLocation(*manager, component) : std::nullopt;
    }
    void AddBracketed(std::unique_ptr<Command> record, bool complete)
    {
        if (TransactionQueueAndSubscribe* subscriber = Subscriber())
            subscriber->AddBracketed(std::move(record), complete);
        else
            AddDirect(std::move(record), complete);
    }
    void AddDirect(std::unique_ptr<Command> record, bool complete)
    {
        if (Manager* manager = GetManager(); manager && !Failed())
            manager->AddCommand(std::move(record), complete);
    }
    void AddCommands(std::vector<std::unique_ptr<Command>> records)
    {
        if (Manager* manager = GetManager(); manager && !Failed())
            manager->AddCommands(std::move(records));
    }
    void Fail()
    {
        const bool recorded = false;
        VX_ASSERT(recorded);
        if (Manager* manager = GetManager()) {
            manager->DiscardOpenTurn();
            manager->ClearLevel();
        }
        if (TransactionQueueAndSubscribe* subscriber = Subscriber())
            subscriber->Fail();
    }

private:
    // The manager while it lives; a change may end after it went.
    Manager* GetManager() const
    {
        const std::shared_ptr<Manager*> manager = m_manager.lock();
        return manager ? *manager : nullptr;
    }
    TransactionQueueAndSubscribe* Subscriber() const
    {
        const std::shared_ptr<TransactionQueueAndSubscribe*> self = m_self.lock();
        return self ? *self : nullptr;
    }
    bool Failed() const
    {
        const TransactionQueueAndSubscribe* subscriber = Subscriber();
        return subscriber && subscriber->m_failed;
    }

    std::weak_ptr<TransactionQueueAndSubscribe*> m_self;
    std::weak_ptr<Manager*> m_manager;
};

namespace {

using Features = std::vector<SPtr<IfFeature>>;

bool IsEnabled(const IfSomething* object)
{
    const IfEnableState* state = QueryInterface<IfEnableState>(object);
    return !state || state->GetState(IfEnableState::queryEnabled);
}

// The updated objects whose update is recorded: those without a name and those that their name
// still finds as themselves. An object that its name no longer finds is passed over, and with
// it the disabled objects that directly follow it.
std::vector<IfFeature*> SelectRecordedUpdatedObjects(const std::vector<IfFeature*>& objects,
                                                     PartRebuildResult* part)
{
    std::vector<IfFeature*> selected;
    bool passingOver = false;
    for (IfFeature* object : objects) {
        if (!object)
            continue;
        if (passingOver && !IsEnabled(object))
            continue;
        const IfRefObject* named = QueryInterface<IfRefObject>(object);
        passingOver =
            named && FindObjectByName(named->GetId(), named->GetObjType(), part) != object;
        if (!passingOver)
            selected.push_back(object);
    }
    return selected;
}

// The features among the objects a notification names.
std::vector<IfFeature*> AsFeatures(const std::vector<IfSomething*>& objects)
{
    std::vector<IfFeature*> features;
    for (IfSomething* object : objects)
        if (IfFeature* feature = QueryInterface<IfFeature>(object))
            features.push_back(feature);
    return features;
}

// Whether a change left the variables as they were, entry by entry.
bool SameVariables(const IFC_Array<IfParVariable>& before, const IFC_Array<IfParVariable>& after)
{
    if (before.Count() != after.Count())
        return false;
    for (std::size_t i = 0; i < before.Count(); ++i)
        if (!before[i] || !after[i] || before[i]->Compare(*after[i]) != 0)
            return false;
    return true;
}

} // namespace

Manager::TransactionQueueAndSubscribe::TransactionQueueAndSubscribe(Manager& manager,
                                                                    D3Document* document)
    : m_manager(manager), m_bracket(manager), m_document(document),
      m_self(std::make_shared<TransactionQueueAndSubscribe*>(this))
{
}

Manager::TransactionQueueAndSubscribe::~TransactionQueueAndSubscribe()
{
    m_self.reset();
}

bool Manager::TransactionQueueAndSubscribe::WantsHandleChanges(
    const model::DescriptionSet& models) const
{
    return document::utils::WantsHandleChanges(m_document, models);
}

std::optional<CommandLocation>
Manager::TransactionQueueAndSubscribe::Location(IfComponent* component)
{
    if (m_failed || !component)
        return std::nullopt;
    return MakeCommandLocation(m_manager, *component);
}

bool Manager::TransactionQueueAndSubscribe::AddBracketed(std::unique_ptr<Command> record,
                                                         bool complete)
{
    return !m_failed && m_bracket.Add(std::move(record), complete);
}

void Manager::TransactionQueueAndSubscribe::Fail()
{
    m_failed = true;
}

template <class Work>
std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::Deferred(Work work)
{
    return CreateActionOnDestoy([sink = Sink(m_self, m_manager), work = std::move(work)]() mutable {
        try {
            work(sink);
        } catch (...) {
            sink.Fail();
        }
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyRemoveFeatures& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (!location)
        return {};
    for (IfFeature* changed : notify.changedFeatures)
        if (std::unique_ptr<Command> update = MakeUpdateCommand(*location, changed))
            AddBracketed(std::move(update), false);
    Features removed;
    for (IfFeature* feature : notify.features)
        if (feature)
            removed.emplace_back(feature);
    if (!removed.empty())
        AddBracketed(std::make_unique<UndoRemoveObjects>(*location, removed), true);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyAddFeatures& notify)
{
    if (m_failed || !notify.component || notify.features.empty())
        return {};
    Features added(notify.features.begin(), notify.features.end());
    return Deferred([component = SPtr<IfComponent>(notify.component),
                     added = std::move(added)](Sink& sink) mutable {
        if (const std::optional<CommandLocation> location = sink.Location(*component))
            sink.AddBracketed(std::make_unique<UndoAddObjects>(*location, added), false);
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyUpdateFeatures& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (!location)
        return {};
    Features arrays;
    Features sketches;
    Features mates;
    Features features;
    for (IfFeature* object :
         SelectRecordedUpdatedObjects(notify.features, notify.component->ReturnPartRebuildResult()))
        (object->QueryInterfaceCast(iid::IfComponentArray)   ? arrays
         : object->QueryInterfaceCast(iid::IfSketch)         ? sketches
         : object->QueryInterfaceCast(iid::MtMateConstraint) ? mates
                                                             : features)
            .emplace_back(object);
    if (!arrays.empty())
        AddBracketed(std::make_unique<UpdateArrayComponents>(*location, arrays), true);
    if (!sketches.empty())
        AddBracketed(std::make_unique<UndoUpdateSketch>(*location, sketches), true);
    // A mate outside an assembly has no places to keep: it is recorded as any feature.
    if (IfComponent* assembly = AssemblyComponentOf(notify.component);
        !mates.empty() && assembly == notify.component) {
        ComponentPlacesUtils places;
        places.TakeFromAssembly(assembly);
        for (const SPtr<IfFeature>& mate : mates)
            m_manager.AddCommand(std::make_unique<UpdateMate>(*location, mate, places), false);
    } else {
        features.insert(features.end(), mates.begin(), mates.end());
    }
    if (!features.empty())
        AddBracketed(std::make_unique<UpdateFeature>(*location, features), true);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyRollbackFeature& notify)
{
    if (const std::optional<CommandLocation> location = Location(notify.component))
        m_manager.AddCommand(std::make_unique<RollBackIndex>(*location), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyFeaturesSequence& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (!location)
        return {};
    const bool into = notify.mode == model::D3NotifyFeaturesSequence::modePlaceInto;
    // Placing into the top of the part has no target; placing after nothing is no change.
    if (!into && !notify.target)
        return {};
    if (!into) {
        std::vector<IfFeature*> moved;
        for (const model::D3NotifyFeaturesSequence::Entry& entry : notify.entries)
            if (entry.feature)
                moved.push_back(entry.feature);
        if (!moved.empty())
            m_manager.AddCommand(std::make_unique<PlaceAfter>(*location, moved, notify.target),
                                 false);
        return {};
    }
    for (auto entry = notify.entries.rbegin(); entry != notify.entries.rend(); ++entry)
        if (entry->feature)
            m_manager.AddCommand(std::make_unique<PlaceInto>(*location, entry->feature,
                                                             notify.target, entry->related),
                                 false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyChangeObjectEnable& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (!location)
        return {};
    const std::vector<IfFeature*> features = AsFeatures(notify.objects);
    std::vector<std::unique_ptr<Command>> exclusions;
    exclusions.push_back(std::make_unique<ExcludeFeatures>(*location, std::uint8_t{2}, features));
    exclusions.push_back(std::make_unique<ExcludeFeatures>(*location, std::uint8_t{1}, features));
    for (IfSomething* object : notify.objects)
        if (std::unique_ptr<Command> update =
                MakeUpdateCommand(*location, QueryInterface<IfFeature>(object)))
            AddBracketed(std::move(update), false);
    return Deferred([exclusions = std::move(exclusions)](Sink& sink) mutable {
        for (const std::unique_ptr<Command>& exclusion : exclusions)
            exclusion->Snapshot();
        sink.AddCommands(std::move(exclusions));
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyExcludeFeatures& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (!location || notify.instances)
        return {};
    auto exclusion = std::make_unique<ExcludeFeatures>(
        *location, static_cast<std::uint8_t>(notify.mode), AsFeatures(notify.objects));
    return Deferred([exclusion = std::move(exclusion)](Sink& sink) mutable {
        sink.AddDirect(std::move(exclusion), true);
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyUpdateLayersInfo& notify)
{
    IfComponent* top = notify.document ? &notify.document->GetModel().GetTopComponent() : nullptr;
    if (const std::optional<CommandLocation> location = Location(top))
        m_manager.AddCommand(std::make_unique<UpdateLayerInfo>(*location), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyChangeLayer& notify)
{
    if (const std::optional<CommandLocation> location = Location(notify.component))
        m_manager.AddCommand(std::make_unique<SetObjectsLayer>(*location, notify.layers), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyChangeProperties& notify)
{
    // The item is a body of the component's part or the component itself; or an instance of
    // the component's part whose own states change.
    const auto* body = QueryInterface<IfShellThreadWrapper>(notify.object);
    const bool itself =
        notify.object && QueryInterface<IfComponent>(notify.object) == notify.component;
    if (!itself && QueryInterface<IfAssmComponent>(notify.object))
        return RecordInstanceStates(notify.object);
    PropertiesContainer before;
    if ((!body && !itself) || !notify.component || !Location(notify.component) ||
        !FillProperties(*notify.component, notify.object, before))
        return {};
    const unsigned id = itself ? model::MixDataStore::componentItself : body->GetShellThreadId();
    return Deferred([component = SPtr<IfComponent>(notify.component), id, before = std::move(before),
                     hatch = SetObjectProperties::OwnHatchOf(*notify.component, id)](
                        Sink& sink) mutable {
        if (const std::optional<CommandLocation> location = sink.Location(*component)) {
            auto record = std::make_unique<SetObjectProperties>(*location, id, std::move(before),
                                                                std::move(hatch));
            record->TakeAfter(*component);
            sink.AddDirect(std::move(record), false);
        }
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyChangeCurrentCS& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    const PartRebuildResult* part =
        notify.component ? notify.component->ReturnPartRebuildResult() : nullptr;
    if (location && part)
        m_manager.AddCommand(
            std::make_unique<CurrentCS>(*location, notify.object,
                                        static_cast<IfFeature*>(part->GetCurrentCS())),
            false);
    return {};
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifyChangeComponentVariables& notify)
{
    // A copy of an array follows its array: the array's own record brings it back.
    const IfAssmComponent* copy = QueryInterface<IfAssmComponent>(notify.component);
    if (m_failed || !notify.component || !IsEnabled(notify.component) ||
        (copy && copy->IsComponentCopy()))
        return {};
    std::optional<IFC_Array<IfParVariable>> before = GetParVariables(*notify.component);
    if (!before)
        return {};
    return Deferred([component = SPtr<IfComponent>(notify.component),
                     before = std::move(*before)](Sink& sink) mutable {
        const std::optional<IFC_Array<IfParVariable>> after = GetParVariables(*component);
        if (!after || SameVariables(before, *after))
            return;
        if (const std::optional<CommandLocation> location =
                sink.Location(*GetTopComp(component.get())))
            sink.AddDirect(std::make_unique<ChangeComponentVariables>(*location, *component,
                                                                      std::move(before)),
                           false);
    });
}

void Manager::TransactionQueueAndSubscribe::AddWithPlaces(IfComponent* component,
                                                          const MakeWithPlaces& make)
{
    IfComponent* assembly = AssemblyComponentOf(component);
    const std::optional<CommandLocation> location = assembly ? Location(assembly) : std::nullopt;
    if (!location)
        return;
    ComponentPlacesUtils places;
    places.TakeFromAssembly(assembly);
    m_manager.AddCommand(make(*location, std::move(places)), false);
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyFixComponent& notify)
{
    AddWithPlaces(notify.component,
                  [&](const CommandLocation& location, ComponentPlacesUtils places) {
                      return std::make_unique<FixedComponents>(location, notify.instances,
                                                               std::move(places), notify.fix);
                  });
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyFlexible& notify)
{
    AddWithPlaces(
        notify.component, [&](const CommandLocation& location, ComponentPlacesUtils places) {
            return std::make_unique<FlexedComponents>(location, notify.params, std::move(places));
        });
    return {};
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifySetInstancePlacement& notify)
{
    const IfAssmComponent* instance = model::instance::OfComponent(notify.component);
    // An instance of a flexible sub-assembly's source placed by a solve: the places are kept by
    // the assembly at the top.
    IfComponent* assembly = AssemblyComponentOf(notify.component);
    while (assembly && QueryInterface<IfAssmComponent>(assembly))
        assembly = AssemblyComponentOf(assembly);
    if (!instance || !assembly || !m_placed.insert(notify.component).second)
        return {};
    if (const std::optional<CommandLocation> location = Location(assembly))
        m_manager.AddCommand(
            std::make_unique<SetInstancePlacement>(*location, *assembly, *notify.component), false);
    return {};
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifyChangeLevelDependence& notify)
{
    const IfAssmComponent* instance = model::instance::OfComponent(notify.component);
    const std::optional<CommandLocation> location =
        instance ? Location(notify.component) : std::nullopt;
    if (location)
        m_manager.AddCommand(std::make_unique<LevelDependence>(*location, *instance), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyChangeTDem& notify)
{
    IfComponent* top = notify.document ? &notify.document->GetModel().GetTopComponent() : nullptr;
    if (const std::optional<CommandLocation> location = Location(top))
        m_manager.AddCommand(std::make_unique<ChangeTdem>(*location), false);
    return {};
}

void Manager::TransactionQueueAndSubscribe::AddObjectUpdate(IfComponent* component,
                                                            IfSomething* object)
{
    IfFeature* feature = QueryInterface<IfFeature>(object);
    const std::optional<CommandLocation> location = feature ? Location(component) : std::nullopt;
    if (location)
        AddBracketed(std::make_unique<UpdateFeature>(*location, Features{SPtr<IfFeature>(feature)}),
                     true);
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyMoveToLayoutGeom& notify)
{
    AddObjectUpdate(notify.component, notify.object);
    return {};
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifySetComponentPlacement& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (location)
        m_manager.AddCommand(std::make_unique<SetComponentPlacement>(*location, *notify.component),
                             false);
    return {};
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifyChangeDismantleParams& notify)
{
    const std::optional<CommandLocation> location =
        notify.params ? Location(notify.component) : std::nullopt;
    if (location)
        m_manager.AddCommand(std::make_unique<ParsDiversity>(*location, *notify.params), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyChangeAddNum& notify)
{
    return RecordInstanceStates(notify.object);
}

// The source an instance shows is kept by its own record; the states the same notification
// announces (observing the source file among them) by the states' record.
std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifyChangeInstanceSource& notify)
{
    const PartObject* instance = GetPartObject(notify.object);
    const std::optional<CommandLocation> location =
        instance ? Location(notify.component) : std::nullopt;
    if (location)
        m_manager.AddCommand(std::make_unique<InstanceSource>(*location, *instance), false);
    return RecordInstanceStates(notify.object);
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::RecordInstanceStates(IfSomething* object)
{
    const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(object);
    SPtr<IfComponent> component(instance ? instance->GetComponent() : nullptr);
    if (!component || !Location(component.get()))
        return {};
    return Deferred([held = SPtr<IfSomething>(object), instance, component,
                     before = InstanceStateValues::Of(*instance)](Sink& sink) {
        if (InstanceStateValues::Of(*instance) == before)
            return;
        if (const std::optional<CommandLocation> location = sink.Location(*component))
            sink.AddDirect(std::make_unique<InstanceStates>(*location, before), false);
    });
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifyDeleteInstancesBind& notify)
{
    if (const std::optional<CommandLocation> location = Location(notify.component))
        m_manager.AddCommand(std::make_unique<DeleteInstancesBind>(
                                 *location, MakeBindParams(*notify.component, notify.instances)),
                             false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyMakeInstancesLocal& notify)
{
    if (const std::optional<CommandLocation> location = Location(notify.component))
        m_manager.AddCommand(std::make_unique<MakeComponentSelf>(
                                 *location, MakeBindParams(*notify.component, notify.instances)),
                             false);
    return {};
}

IfComponent* Manager::TransactionQueueAndSubscribe::CollectionsComponent(
    const CollectionsContainersManager* manager, const MbPath& path) const
{
    if (!manager)
        return nullptr;
    // The manager's own document first: it need not be registered (a windowless one).
    D3Document* found = m_document && &m_document->GetCollectionsContainerManager() == manager
                            ? m_document
                            : nullptr;
    for (VexlorDocument* open : VexlorDocRegistrar::Get().GetDocuments()) {
        if (found)
            break;
        if (auto* document = dynamic_cast<D3Document*>(open);
            document && &document->GetCollectionsContainerManager() == manager)
            found = document;
    }
    return found ? found->GetTopComponent(false, path) : nullptr;
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyAddCollection& notify)
{
    IfComponent* component = CollectionsComponent(notify.manager, notify.path);
    if (m_failed || !component || !notify.collection)
        return {};
    return Deferred([component = SPtr<IfComponent>(component),
                     added = SPtr<CollectionCopyGeometry>(notify.collection)](Sink& sink) {
        if (const std::optional<CommandLocation> location = sink.Location(*component))
            sink.AddDirect(std::make_unique<AddCollectionGeometry>(*location, *added), false);
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyEditCollection& notify)
{
    const std::optional<CommandLocation> location =
        Location(CollectionsComponent(notify.manager, notify.path));
    if (location && notify.before && notify.after)
        m_manager.AddCommand(
            std::make_unique<UpdateCollectionGeometry>(*location, *notify.before, *notify.after),
            false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyRemoveCollections& notify)
{
    if (const std::optional<CommandLocation> location =
            Location(CollectionsComponent(notify.manager, notify.path)))
        m_manager.AddCommand(
            std::make_unique<DeleteCollectionGeometry>(*location, notify.collections, notify.path),
            false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyAddEmbodiment& notify)
{
    if (m_failed || !notify.component || !notify.holder)
        return {};
    return Deferred([component = SPtr<IfComponent>(notify.component),
                     holder = SPtr<VarVariantsHolder>(notify.holder)](Sink& sink) {
        if (holder->GetPath().IsEmpty())
            return; // not added
        if (const std::optional<CommandLocation> location = sink.Location(*component))
            sink.AddBracketed(std::make_unique<CreateEmbodyment>(*location, holder->GetPath()),
                              false);
    });
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyMoveEmbodiment& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (location && notify.holder)
        m_manager.AddCommand(std::make_unique<MoveEmbodiment>(*location, *notify.holder), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyRemoveEmbodiment& notify)
{
    const std::optional<CommandLocation> location = Location(notify.component);
    if (location && notify.holder)
        AddBracketed(std::make_unique<DeleteEmbodyment>(*location, notify.holder->GetPath()), true);
    return {};
}

std::unique_ptr<ISequencingOfActions> Manager::TransactionQueueAndSubscribe::BeginChanged(
    const model::D3NotifySetCurrentEmbodiment& notify)
{
    if (!notify.component || !IsEnabled(notify.component))
        return {};
    if (const std::optional<CommandLocation> location = Location(GetTopComp(notify.component)))
        m_manager.AddCommand(
            std::make_unique<SetEmbodyment>(*location, *notify.component, notify.path), false);
    return {};
}

std::unique_ptr<ISequencingOfActions>
Manager::TransactionQueueAndSubscribe::BeginChanged(const model::D3NotifyConvertVariant& notify)
{
    if (const std::optional<CommandLocation> location = Location(notify.component))
        AddBracketed(std::make_unique<ConvertEmbodyment>(*location), true);
    return {};
}

} // namespace undoredo::impl
