#include "history3d/Impl/AddRemoveObjects.h"

#include "history3d/Impl/ObjectStorages.h"

#include "diagkit/Assert.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "modelstore3d/EquParVarTape.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

#include <algorithm>
#include <set>

namespace undoredo::impl {

namespace {

namespace ctl = controller::feature;

constexpr std::wstring_view mainEntry = L"UndoAddRemoveObjects";
constexpr std::uint32_t variablesEntry = 155;
// The user data storages of the objects (there are no attribute links of objects to write
// before them).
constexpr std::wstring_view storagesEntry = L"attrLincsObjects";


void RemoveDuplicates(std::vector<SPtr<IfFeature>>& objects)
{
    std::set<const IfFeature*> seen;
    std::erase_if(objects, [&seen](const SPtr<IfFeature>& object) {
        return !seen.insert(object.get()).second;
    });
}

} // namespace

UndoAddRemoveObjects::UndoAddRemoveObjects(const CommandLocation& location,
                                           std::vector<SPtr<IfFeature>>& objects)
    : Command(location), IngotsContainer(FindCommandDocument(location))
{
    IfComponent* component = ResolveCommandLocation(location);
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return;
    m_currentCS = TakeReference(part->GetCurrentCS());
    RemoveDuplicates(objects);
    for (const SPtr<IfFeature>& object : objects) {
        PartObject* partObject = GetPartObject(object.get());
        if (!partObject || !part->IsExistObject(*partObject))
            continue;
        auto param = std::make_unique<AddFeatureParam>(component, partObject);
        param->m_readingObj = static_cast<IfFeature*>(partObject);
        m_features.push_back(std::move(param));
    }
    // As unsigned numbers, so that an unknown position (-1) comes last.
    std::stable_sort(m_features.begin(), m_features.end(), [](const auto& a, const auto& b) {
        return static_cast<std::uint32_t>(a->index) < static_cast<std::uint32_t>(b->index);
    });
    m_rollBack = TakeReference(part->GetRollBackObject());
}

UndoAddRemoveObjects::~UndoAddRemoveObjects()
{
    m_states.Erase(this);
}

bool UndoAddRemoveObjects::Write(IfVexlorRWModel* model)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part || !model)
        return false;
    IfCatalog_W& catalog = model->GetWritingCatalog();
    if (!catalog.CreateEntry(mainEntry))
        return false;
    // One entry per record, null ones included, for the storages to stay in step.
    RPArray<IfSomething> captured;
    for (const auto& param : m_features) {
        IfFeature* found = FindReferenced({param->name, param->type}, part);
        captured.Add(found ? static_cast<IfSomething*>(found) : param->m_readingObj.get());
    }
    WriteIngots(catalog, captured);
    if (writer* out = catalog.CreateEntry(variablesEntry))
        *out << part->GetEquParVar();
    if (writer* out = catalog.CreateEntry(storagesEntry))
        WriteObjectStorages(*out, FindCommandDocument(GetLocation()), *component, captured);
    return VX_ASSERT(catalog.good());
}

bool UndoAddRemoveObjects::Read(IfVexlorRWModel* model)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part || !model)
        return false;
    const IfCatalog_R& catalog = model->GetReadingCatalog();
    if (!catalog.OpenEntry(mainEntry))
        return false;
    ReadIngots(catalog);
    if (const std::unique_ptr<reader> in = catalog.OpenEntry(variablesEntry))
        VX_ASSERT((*in >> part->GetEquParVar()).good());
    if (const std::unique_ptr<reader> in = catalog.OpenEntry(storagesEntry)) {
        RPArray<IfSomething> objects;
        for (const auto& param : m_features)
            objects.Add(param->m_readingObj.get());
        ReadObjectStorages(*in, FindCommandDocument(GetLocation()), *component, objects);
    }
    ClearStaleInPlaceFlags(*component);
    return true;
}

void UndoAddRemoveObjects::ClearStaleInPlaceFlags(const IfComponent& component) const
{
    if (!embodiment::utils::HoldsNoInPlaceEdit(component))
        return;
    for (const auto& param : m_features)
        if (auto* instance = QueryInterface<IfAssmComponent>(param->m_readingObj.get()))
            if (instance->GetInPlaceFlag())
                instance->SetInPlaceFlag(false);
}

void UndoAddRemoveObjects::AfterRead()
{
    EndIngotsReading();
}

void UndoAddRemoveObjects::AfterWrite()
{
    DiscardIngots();
}

void UndoAddRemoveObjects::RebindFeatures(PartRebuildResult& part)
{
    for (const auto& param : m_features) {
        IfFeature* found = FindReferenced({param->name, param->type}, &part);
        if (found && GetPartObject(found) != GetPartObject(param->m_readingObj.get()))
            param->m_readingObj = found;
    }
}

bool UndoAddRemoveObjects::RemoveObjects()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return false;
    RebindFeatures(*part);
    m_states.Save(this);

    std::vector<IfFeature*> deletions;
    for (const auto& param : m_features) {
        IfFeature* feature = FindReferenced({param->name, param->type}, part);
        if (!feature && param->type != otype::PartMacro)
            VX_ASSERT(feature);
        if (feature)
            deletions.push_back(feature);
    }
    const NamedReference currentCS = TakeReference(part->GetCurrentCS());
    std::vector<controller::ModelActionPtr> actions;
    if (!deletions.empty())
        actions.push_back(ctl::Delete(*component, deletions, {}, false, true, false));
    if (IfFeature* system = FindReferenced(m_currentCS, part))
        actions.push_back(ctl::SetCurrentCS(*component, system));
    // A refused removal keeps the system to put back for the next try.
    if (!actions.empty() && !controller::RunLocked(std::move(actions)))
        return false;
    m_currentCS = currentCS;
    return true;
}

bool UndoAddRemoveObjects::RestoreObjects()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return true;
    if (!m_states.Restore(this))
        return false;
    return ReinsertObjects(*component, *part);
}

bool UndoAddRemoveObjects::ReinsertObjects(IfComponent& component, PartRebuildResult& part)
{
    const NamedReference currentCS = TakeReference(part.GetCurrentCS());
    // Rolled forward to the end while the objects go back in their places.
    controller::RunLocked(ctl::SetRollbackFeature(&component, nullptr, false));
    PartObject* first = RestoreFeatures(component, part);

    std::vector<controller::ModelActionPtr> actions;
    if (IfFeature* system = FindReferenced(m_currentCS, &part))
        actions.push_back(ctl::SetCurrentCS(component, system));
    m_currentCS = currentCS;
    if (IfFeature* rollBack = FindReferenced(m_rollBack, &part))
        actions.push_back(ctl::SetRollbackFeature(&component, rollBack, false));
    if (!actions.empty())
        controller::RunLocked(std::move(actions));

    part.GetEquParVar().Recalculate();
    if (first) {
        model::rebuild::BuildFrom(part, first);
        embodiment::utils::UpdateVariant(component);
    }
    return first != nullptr;
}

PartObject* UndoAddRemoveObjects::RestoreFeatures(IfComponent& component, PartRebuildResult& part)
{
    std::vector<const AddFeatureParam*> missing;
    for (const auto& param : m_features) {
        if (param->m_readingObj && !FindReferenced({param->name, param->type}, &part))
            missing.push_back(param.get());
    }
    // An addition leaves an object whose folder is not listed (yet) at the top of the part, and
    // a member may precede its folder in the list: owners go back once everything is back.
    std::vector<std::pair<PartObject*, std::uint32_t>> owners;
    for (const AddFeatureParam* param : missing) {
        PartObject* object = GetPartObject(param->m_readingObj.get());
        owners.emplace_back(object, object->GetOwnerId());
    }
    PartObject* first = nullptr;
    for (std::size_t begin = 0; begin < missing.size();) {
        std::size_t end = begin + 1;
        while (end < missing.size() && missing[begin]->index != -1 &&
               missing[end]->index == missing[end - 1]->index + 1)
            ++end;
        std::vector<IfFeature*> group;
        for (std::size_t i = begin; i < end; ++i)
            group.push_back(GetPartObject(missing[i]->m_readingObj.get()));
        const std::int32_t position = missing[begin]->index;
        PartObject* anchor = position < 0 ? nullptr : part.GetObject(std::size_t(position));
        const bool resAddFt = controller::RunLocked(ctl::Add(component, group, anchor, false,
                                                             ctl::AfterAdd::none)) != 0;
        VX_ASSERT(resAddFt);
        if (resAddFt && !first)
            first = GetPartObject(group.front());
        begin = end;
    }
    for (const auto& [object, ownerId] : owners) {
        PartObject* owner = part.FindById(ownerId);
        if (ownerId != 0 && object->GetOwnerId() != ownerId && owner)
            controller::RunLocked(
                ctl::PlaceInto(component, {{object, &component}}, {owner, &component}));
    }
    return first;
}

} // namespace undoredo::impl
