#include "workspace3d/Editor/Impl/D3EditorEvents.h"

#include <vector>

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentUtils.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "modelstore3d/InstanceUtils.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Utilities/IObject3DEvents.h"

namespace {

// What a removal takes away, as the object events hand it on: the removed features, then the
// removed assembly instances as features (null kept). The list does not own its entries.
PArray<IfFeature> RemovedObjects(const model::D3NotifyRemoveFeatures& change)
{
    PArray<IfFeature> removed(change.features.size() + change.instances.size(), 1, false);
    for (IfFeature* feature : change.features)
        removed.Add(feature);
    for (IfSomething* instance : change.instances)
        removed.Add(QueryInterface<IfFeature>(instance));
    return removed;
}

std::wstring MarkingText(const VariantMarking& marking)
{
    return marking.Make(VariantMarkingData::mtFull, false, false);
}

} // namespace

bool D3EditorEvents::WantsHandleChanges(const model::DescriptionSet& models) const
{
    return document::utils::WantsHandleChanges(m_owner->GetD3EditDocument(), models);
}

bool D3EditorEvents::InEditDocument(const IfComponent* component) const
{
    return component && ::GetDocument(*component) == m_owner->GetD3EditDocument();
}

bool D3EditorEvents::CanChange(const model::D3NotifyRemoveFeatures& change)
{
    if (!InEditDocument(change.component))
        return true;
    PArray<IfFeature> removed = RemovedObjects(change);
    return m_owner->Object3DEvents()->NotifyBeginDelete(*m_owner->GetDocument(), *change.component,
                                                        removed);
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyRemoveFeatures& change)
{
    if (InEditDocument(change.component)) {
        PArray<IfFeature> removed = RemovedObjects(change);
        m_owner->Object3DEvents()->NotifyDelete(*m_owner->GetDocument(), *change.component,
                                                removed);
    }
    return {};
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyAddFeatures& change)
{
    if (!change.component || !::GetDocument(*change.component))
        return {};
    return CreateActionOnDestoy(
        [owner = m_owner, component = change.component, features = change.features] {
            RPArray<IfFeature> added(features.size());
            for (IfFeature* feature : features)
                added.Add(feature);
            owner->Object3DEvents()->NotifyCreateObject(*owner->GetDocument(), *component, added);
        });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyUpdateFeatures& change)
{
    if (!InEditDocument(change.component))
        return {};
    return CreateActionOnDestoy(
        [owner = m_owner, component = change.component, features = change.features] {
            for (IfFeature* feature : features)
                if (feature)
                    owner->Object3DEvents()->NotifyUpdateObject(*owner->GetDocument(), *component,
                                                                *feature);
        });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyRollbackFeature& change)
{
    if (!InEditDocument(change.component))
        return {};
    FireBeginRollbackFeature();
    return CreateActionOnDestoy([this] { FireRollbackFeature(); });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyRebuild& change)
{
    if (!InEditDocument(change.component))
        return {};
    return CreateActionOnDestoy([this] { FireRebuild(); });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifySetCurrentEmbodiment& change)
{
    if (!change.document || change.document != m_owner->GetD3EditDocument())
        return {};
    return CreateActionOnDestoy([this] {
        if (IfComponent* top = m_owner->GetTopComponent(false))
            FireChangeCurrentEmbodiment(*top, MarkingText(embodiment::utils::GetMarking(*top)));
    });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyChangeVisibility& change)
{
    if (!InEditDocument(change.component))
        return {};
    return CreateActionOnDestoy([owner = m_owner, component = change.component,
                                 feature = QueryInterface<IfFeature>(change.object),
                                 hidden = !change.visible] {
        RPArray<IfFeature> objects;
        if (feature)
            objects.Add(feature);
        owner->Object3DEvents()->NotifyHidden(*owner->GetDocument(), *component, objects, hidden);
    });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyExcludeFeatures& change)
{
    if (!change.component || !::GetDocument(*change.component))
        return {};
    return CreateActionOnDestoy(
        [owner = m_owner, component = change.component, objects = change.objects,
         excluded = change.mode == model::D3NotifyExcludeFeatures::modeExclude] {
            RPArray<IfFeature> concerned(objects.size());
            for (IfSomething* object : objects)
                if (IfFeature* feature = QueryInterface<IfFeature>(object))
                    concerned.Add(feature);
            for (IfComponent* shown :
                 instance::utils::PickComponents(owner->GetTopComponent(false), component))
                owner->Object3DEvents()->NotifyExcluded(*owner->GetDocument(), *shown, concerned,
                                                        excluded);
        });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyChangeProperties& change)
{
    if (!InEditDocument(change.component) || !change.object)
        return {};
    // A component copy follows its original: its properties are not an object's of their own.
    if (const auto* instance = QueryInterface<IfAssmComponent>(change.object);
        instance && instance->IsComponentCopy())
        return {};
    SPtr<IfFeature> feature(QueryInterface<IfFeature>(change.object));
    IfComponent* assembly = GetTopComp(change.component);
    if (!feature || !assembly)
        return {};
    return CreateActionOnDestoy([owner = m_owner, assembly, feature = std::move(feature)] {
        owner->Object3DEvents()->NotifyUpdateObject(*owner->GetD3EditDocument(), *assembly,
                                                    *feature);
    });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyChangeInstanceSource& change)
{
    SPtr<IfFeature> feature(QueryInterface<IfFeature>(change.object));
    IfComponent* instance = QueryInterface<IfComponent>(change.object);
    const IfComponent* top = GetTopComp(instance);
    D3Document* document = top ? ::GetDocument(*top) : nullptr;
    const IfD3Assembly* assembly = GetAssemblyFromComponent(instance);
    if (!feature || !document || document != m_owner->GetD3EditDocument() || !assembly)
        return {};
    return CreateActionOnDestoy([owner = m_owner, document,
                                 component = SPtr<IfComponent>(assembly->GetAssemblyComponent()),
                                 feature = std::move(feature)] {
        owner->Object3DEvents()->NotifyUpdateObject(*document, *component, *feature);
    });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifySimplifiedComponent& change)
{
    const D3Document* document = change.component ? ::GetDocument(*change.component) : nullptr;
    IfComponent* top = m_owner->GetTopComponent(false);
    if (!document || !top)
        return {};
    const std::vector<IfComponent*> instances =
        instance::utils::FindInstancesInComp({{document, {}}}, top, true);
    if (instances.empty())
        return {};
    std::vector<SPtr<IfFeature>> features;
    for (IfComponent* instance : instances)
        if (IfFeature* feature = QueryInterface<IfFeature>(instance))
            features.emplace_back(feature);
    return CreateActionOnDestoy(
        [owner = m_owner, top = SPtr<IfComponent>(top), features, load = change.loadType] {
            RPArray<IfFeature> components(features.size());
            for (const auto& feature : features)
                components.Add(feature.get());
            owner->Object3DEvents()->NotifyLoadStateChange(*owner->GetDocument(), *top, components,
                                                           load);
        });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyAddEmbodiment& change)
{
    if (!change.holder || change.holder->GetDocOwner() != m_owner->GetD3EditDocument())
        return {};
    return CreateActionOnDestoy([this, holder = SPtr<VarVariantsHolder>(change.holder)] {
        if (IfComponent* top = m_owner->GetTopComponent(false))
            FireCreateEmbodiment(*top, MarkingText(holder->GetMarking()));
    });
}

std::unique_ptr<ISequencingOfActions>
D3EditorEvents::BeginChanged(const model::D3NotifyRemoveEmbodiment& change)
{
    if (!change.holder || change.holder->GetDocOwner() != m_owner->GetD3EditDocument())
        return {};
    IfComponent* component = QueryInterface<IfComponent>(change.holder->GetEmbodimentObject());
    if (!component)
        return {};
    FireDeleteEmbodiment(*component, MarkingText(embodiment::utils::GetMarking(*component)));
    PArray<IfFeature> removed(1, 1, false);
    removed.Add(QueryInterface<IfFeature>(component));
    m_owner->Object3DEvents()->NotifyDelete(*change.holder->GetDocOwner(), *component, removed);
    return {};
}
