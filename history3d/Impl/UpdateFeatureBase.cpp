#include "history3d/Impl/UpdateFeatureBase.h"

#include "history3d/Impl/FindObjectByName.h"
#include "history3d/Impl/NamedReference.h"

#include "diagkit/Assert.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/EquParVarTape.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "modelstore3d/PersistentPartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace undoredo::impl {

namespace {

constexpr std::uint32_t variablesEntry = 155;
constexpr std::wstring_view featuresEntry = L"addParamsBase";

VexlorDocument* HoldingDocument(const CommandLocation& location)
{
    D3Document* document = location.document.Get();
    IfComponent* top =
        document ? document->GetTopComponent(false, location.topEmbodimentPath) : nullptr;
    return top ? FindComponentDocument(top, location.componentPath) : nullptr;
}

} // namespace

UpdateFeatureBase::UpdateFeatureBase(const CommandLocation& location,
                                     const std::vector<SPtr<IfFeature>>& features)
    : Command(location), IngotsContainer(HoldingDocument(location))
{
    IfComponent* component = ResolveCommandLocation(location);
    if (!component)
        return;
    for (const SPtr<IfFeature>& feature : features)
        m_params.push_back(std::make_unique<AddFeatureParam>(component, feature.get()));
}

UpdateFeatureBase::~UpdateFeatureBase()
{
    m_states.Erase(this);
}

void UpdateFeatureBase::Snapshot()
{
    m_states.Save(this);
}

IfFeature* UpdateFeatureBase::FindLive(const AddFeatureParam& param, PartRebuildResult& part) const
{
    return FindObjectByName(param.name, param.type, &part);
}

bool UpdateFeatureBase::Handles(const IfFeature&) const
{
    return true;
}

void UpdateFeatureBase::AddRestoringActions(IfComponent&, PartRebuildResult&,
                                            std::vector<controller::ModelActionPtr>&)
{
}

void UpdateFeatureBase::AfterApplied(IfComponent&)
{
}

bool UpdateFeatureBase::Write(IfVexlorRWModel* model)
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (m_params.empty() || !part || !model)
        return false;
    IfCatalog_W& catalog = model->GetWritingCatalog();
    if (writer* out = catalog.CreateEntry(variablesEntry))
        *out << part->GetEquParVar();

    RPArray<IfSomething> found;
    std::vector<SPtr<PartObject>> objects;
    for (const auto& param : m_params) {
        PartObject* object = GetPartObject(FindLive(*param, *part));
        if (!object)
            VX_ASSERT(false);
        objects.emplace_back(object);
        if (object)
            found.Add(static_cast<IfFeature*>(object));
    }
    WriteIngots(catalog, found);
    if (writer* out = catalog.CreateEntry(featuresEntry)) {
        for (const SPtr<PartObject>& object : objects) {
            if (!object) {
                out->writeObjectPointer(nullptr);
                continue;
            }
            const PersistentPartObject persistent(object);
            out->writeObjectPointer(&persistent);
        }
    }
    return catalog.good();
}

bool UpdateFeatureBase::Read(IfVexlorRWModel* model)
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (m_params.empty() || !part || !model)
        return false;
    const IfCatalog_R& catalog = model->GetReadingCatalog();
    if (const std::unique_ptr<reader> in = catalog.OpenEntry(variablesEntry))
        VX_ASSERT((*in >> part->GetEquParVar()).good());
    ReadIngots(catalog);

    const std::unique_ptr<reader> in = catalog.OpenEntry(featuresEntry);
    if (!in)
        return false;
    for (const auto& param : m_params) {
        const std::unique_ptr<TapeBase> read(in->readObjectPointer());
        const auto* persistent = dynamic_cast<const PersistentPartObject*>(read.get());
        param->m_readingObj =
            persistent ? static_cast<IfFeature*>(persistent->GetObject().get()) : nullptr;
    }
    return VX_ASSERT(in->good());
}

void UpdateFeatureBase::AfterRead()
{
    EndIngotsReading();
}

void UpdateFeatureBase::AfterWrite()
{
    DiscardIngots();
}

std::vector<SPtr<IfFeature>> UpdateFeatureBase::FindLiveFeatures(PartRebuildResult& part) const
{
    std::vector<SPtr<IfFeature>> live;
    for (const auto& param : m_params) {
        IfFeature* feature = FindLive(*param, part);
        if (feature && Handles(*feature))
            live.emplace_back(feature);
    }
    return live;
}

bool UpdateFeatureBase::UndoWithTwin()
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (m_params.empty() || !part)
        return false;
    const std::vector<SPtr<IfFeature>> features = FindLiveFeatures(*part);
    if (!VX_ASSERT(!features.empty()))
        return false;
    m_twin = MakeTwin(features);
    m_twin->Snapshot();
    return ApplyStored();
}

bool UpdateFeatureBase::RedoWithTwin()
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (!m_twin || m_params.empty() || !part)
        return false;
    const bool hasFeatures = !FindLiveFeatures(*part).empty();
    if (!VX_ASSERT(hasFeatures))
        return false;
    Snapshot();
    const std::unique_ptr<UpdateFeatureBase> twin = std::move(m_twin);
    twin->ApplyStored();
    twin->ReleaseCopies();
    return true;
}

bool UpdateFeatureBase::ApplyStored()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (m_params.empty() || !part || !m_states.Restore(this))
        return false;

    std::vector<controller::feature::UpdatingFeature> updates;
    std::vector<controller::ModelActionPtr> states;
    for (const auto& param : m_params) {
        const PartObject* copy = GetPartObject(param->m_readingObj.get());
        if (!copy)
            continue;
        IfFeature* live = FindLive(*param, *part);
        PartObject* object = GetPartObject(live);
        if (!object) {
            VX_ASSERT(false);
            continue;
        }
        if (!Handles(*live))
            continue;
        updates.push_back({live, copy});
        if (object->GetEnabled() != copy->GetEnabled())
            states.push_back(
                controller::feature::SetObjectEnable(*component, *live, copy->GetEnabled()));
        // A folder that is not there (or no longer a folder) leaves the feature where it is.
        PartObject* owner = part->FindById(copy->GetOwnerId());
        if (object->GetOwnerId() != copy->GetOwnerId() && (copy->GetOwnerId() == 0 || owner))
            states.push_back(controller::feature::PlaceInto(
                *component, {CompTrObject<IfFeature>(live, component)},
                owner ? CompTrObject<IfFeature>(owner, component) : CompTrObject<IfFeature>()));
    }
    if (updates.empty())
        return false;
    // The copies hold a state this part had; their references were good in it.
    std::vector<controller::ModelActionPtr> actions;
    AddRestoringActions(*component, *part, actions);
    actions.push_back(controller::feature::Update(
        *component, updates, controller::feature::AfterUpdate::rebuild, false));
    for (controller::ModelActionPtr& action : states)
        actions.push_back(std::move(action));
    if (controller::RunLocked(std::move(actions)) == 0)
        return false;
    AfterApplied(*component);
    return true;
}

void UpdateFeatureBase::ReleaseCopies()
{
    for (const auto& param : m_params)
        param->Release();
}

} // namespace undoredo::impl
