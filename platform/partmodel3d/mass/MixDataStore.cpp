#include "partmodel3d/mass/MixDataStore.h"

#include <cstring>

#include "geomix/MbMatrix3D.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model {

namespace {

using namespace meta::measure_units;

template <class T>
void Append(std::string& stamp, const T& value)
{
    stamp.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

const IfAssmComponent* InstanceOf(const IfComponent& component)
{
    return QueryInterface<IfAssmComponent>(&component);
}

} // namespace

MixDataStore::MixDataStore(IfComponent& component) : m_component(component) {}

void* MixDataStore::QueryInterfaceCast(unsigned id) const
{
    return m_component.QueryInterfaceCast(id);
}

std::vector<unsigned> MixDataStore::GetMixIds() const
{
    std::vector<unsigned> ids{WholeComponent};
    if (const PartRebuildResult* part = m_component.ReturnPartRebuildResult())
        for (unsigned id : part->GetDetailSolid().GetFinalShellThreadIds())
            if (BodySolid(id))
                ids.push_back(id);
    return ids;
}

const MbSolid* MixDataStore::BodySolid(unsigned id) const
{
    const PartRebuildResult* part = m_component.ReturnPartRebuildResult();
    const ShellThread* thread = part ? part->GetDetailSolid().GetById(id) : nullptr;
    if (!thread || thread->GetType() != ShellThreadType::body || !thread->GetSolid())
        return nullptr;
    const auto& finals = part->GetDetailSolid().GetFinalShellThreadIds();
    if (std::find(finals.begin(), finals.end(), id) == finals.end())
        return nullptr; // a body that ended before the part as built
    return thread->GetSolid().get();
}

MixDataStore::Entry& MixDataStore::EntryOf(unsigned id)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        it = m_entries.emplace(id, Entry{MixData(&m_component), {}, {}}).first;
    return it->second;
}

bool MixDataStore::ReadMixData(unsigned id, MixData& data) const
{
    if (!HasMixId(id))
        return false;
    const auto it = m_entries.find(id);
    MixData out = it != m_entries.end() ? it->second.data : MixData(&m_component);
    out.SetActual(IsMixDataActual(id));
    out.RecalculateByMeasureUnits(data.GetLengthUnits(), data.GetMassUnits(), false);
    data = out;
    return true;
}

bool MixDataStore::WriteMixData(unsigned id, const MixData& data, bool calculated)
{
    if (!HasMixId(id))
        return false;
    Entry& entry = EntryOf(id);
    MixData kept = data;
    kept.RecalculateByMeasureUnits(millimetre, gram, false);
    if (!calculated)
        kept.CopyCalculated(entry.data);
    entry.data = kept;
    entry.stamp = calculated ? Stamp(id) : std::string();
    ++m_revision;
    return true;
}

bool MixDataStore::IsMixDataActual(unsigned id) const
{
    const auto it = m_entries.find(id);
    return it != m_entries.end() && !it->second.stamp.empty() && it->second.stamp == Stamp(id);
}

void MixDataStore::SetMixDataNotActual(std::optional<unsigned> id)
{
    for (auto& [key, entry] : m_entries)
        if (!id || key == *id)
            entry.stamp.clear();
    ++m_revision;
}

bool MixDataStore::IsMixFromSource(unsigned id) const
{
    const auto it = m_entries.find(id);
    if (it != m_entries.end() && it->second.fromSource)
        return *it->second.fromSource;
    // An instance shows its source's data until told otherwise.
    const IfAssmComponent* instance = InstanceOf(m_component);
    return id == WholeComponent && instance && instance->GetSourceComponent();
}

void MixDataStore::SetMixFromSource(unsigned id, bool fromSource)
{
    Entry& entry = EntryOf(id);
    if (entry.fromSource == fromSource)
        return;
    entry.fromSource = fromSource;
    entry.stamp.clear();
    ++m_revision;
}

Length MixDataStore::GetLengthUnits() const
{
    const IfAssmComponent* instance = InstanceOf(m_component);
    if (instance && instance->GetSourceComponent())
        if (const auto* source = Of(*instance->GetSourceComponent()))
            return source->GetLengthUnits();
    return m_length;
}

Mass MixDataStore::GetMassUnits() const
{
    const IfAssmComponent* instance = InstanceOf(m_component);
    if (instance && instance->GetSourceComponent())
        if (const auto* source = Of(*instance->GetSourceComponent()))
            return source->GetMassUnits();
    return m_mass;
}

void MixDataStore::SetUnits(Length length, Mass mass)
{
    m_length = length;
    m_mass = mass;
}

bool MixDataStore::GetUnitBody(unsigned id, InertiaProperties& properties)
{
    const MbSolid* solid = BodySolid(id);
    MixDataStore* owner = PartOwnerOf(m_component);
    if (!solid || !owner)
        return false;
    CachedBody& cached = owner->m_bodies[id];
    if (cached.solid.get() != solid) {
        cached.solid = SPtr<const MbSolid>(solid);
        cached.ok = MassInertiaProperties(*solid, 1.0, cached.unit);
    }
    properties = cached.unit;
    return cached.ok;
}

std::string MixDataStore::Stamp(unsigned id) const
{
    std::string stamp;
    if (id != WholeComponent) {
        Append(stamp, BodySolid(id));
        return stamp;
    }
    const IfAssmComponent* instance = InstanceOf(m_component);
    if ((IsMixFromSource(id) || m_fromParentCopy) && instance && instance->GetSourceComponent()) {
        const MixDataStore* source = Of(*instance->GetSourceComponent());
        stamp = "S";
        if (source) {
            Append(stamp, source->GetRevision());
            stamp += source->Stamp(WholeComponent);
        }
        return stamp;
    }
    for (unsigned body : GetMixIds())
        if (body != WholeComponent)
            Append(stamp, BodySolid(body));
    for (std::size_t i = 0; i < m_component.GetSubComponentCount(); ++i) {
        const IfComponent* sub = m_component.GetSubComponent(i);
        const MixDataStore* store = sub ? Of(*sub) : nullptr;
        const IfAssmComponent* subInstance = sub ? InstanceOf(*sub) : nullptr;
        if (!store || !subInstance)
            continue;
        Append(stamp, store);
        Append(stamp, store->GetRevision());
        const MbMatrix3D matrix = MbMatrix3D().Init(subInstance->GetPlacement());
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                Append(stamp, matrix.El(r, c));
        stamp += "(" + store->Stamp(WholeComponent) + ")";
    }
    return stamp;
}

void MixDataStore::SetFromParentCopy(bool fromParentCopy)
{
    if (m_fromParentCopy == fromParentCopy)
        return;
    m_fromParentCopy = fromParentCopy;
    ++m_revision;
}

MaterialProperties MixDataStore::GetPartMaterial() const
{
    const auto it = m_entries.find(WholeComponent);
    MaterialProperties material;
    if (it != m_entries.end()) {
        material.name = it->second.data.GetMaterialName();
        material.density = it->second.data.GetMaterialDensity();
    }
    material.hatch = m_partHatch;
    return material;
}

void MixDataStore::SetPartMaterial(const MaterialProperties& material)
{
    Entry& entry = EntryOf(WholeComponent);
    if (entry.data.GetMaterialDensity() != material.density)
        SetMixDataNotActual(std::nullopt);
    entry.data.SetMaterial(material.name, material.density);
    m_partHatch = material.hatch;
    ++m_revision;
}

BodyProperties* MixDataStore::GetBodyProperties(unsigned id, bool create)
{
    MixDataStore* owner = PartOwnerOf(m_component);
    if (owner && owner != this)
        return owner->GetBodyProperties(id, create);
    const auto it = m_bodyProperties.find(id);
    if (it != m_bodyProperties.end())
        return &it->second;
    if (!create || !BodySolid(id))
        return nullptr;
    return &m_bodyProperties[id];
}

std::vector<MixDataStore::Kept> MixDataStore::GetKept() const
{
    std::vector<Kept> kept;
    for (const auto& [id, entry] : m_entries)
        kept.push_back({id, entry.data, entry.fromSource});
    return kept;
}

void MixDataStore::Restore(const Kept& kept)
{
    Entry& entry = EntryOf(kept.id);
    entry.data = kept.data;
    entry.data.RecalculateByMeasureUnits(millimetre, gram, false);
    entry.fromSource = kept.fromSource;
    entry.stamp.clear();
    ++m_revision;
}

MixDataStore* MixDataStore::Of(const IfComponent& component)
{
    return dynamic_cast<MixDataStore*>(QueryInterface<IfMixDataOwner>(&component));
}

MixDataStore* MixDataStore::PartOwnerOf(const IfComponent& component)
{
    const IfAssmComponent* instance = InstanceOf(component);
    if (instance && instance->GetSourceComponent())
        return PartOwnerOf(*instance->GetSourceComponent());
    return Of(component);
}

} // namespace model

bool IfMixDataOwner::HasMixId(unsigned id) const
{
    const std::vector<unsigned> ids = GetMixIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
