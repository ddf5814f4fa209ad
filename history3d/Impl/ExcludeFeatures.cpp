#include "history3d/Impl/ExcludeFeatures.h"

#include "history3d/Impl/FindObjectByName.h"
#include "history3d/Impl/NamedReference.h"

#include "diagkit/Assert.h"
#include "modelctl3d/Feature.h"
#include "partmodel3d/PartRebuildResult.h"

#include <vector>

namespace undoredo::impl {

namespace {

constexpr std::uint16_t noted = 0x100;

// Part objects carry their own state, inheritance included; other features know only whether
// they are left out.
std::uint8_t ExclusionState(const IfFeature& feature)
{
    if (const PartObject* object = GetPartObject(&feature))
        return static_cast<std::uint8_t>(object->GetExclusion());
    return feature.IsExcluded() ? 2 : 1;
}

} // namespace

ExcludeFeatures::ExcludeFeatures(const CommandLocation& location, std::uint8_t target,
                                 const std::vector<IfFeature*>& features)
    : Command(location), m_target(target)
{
    const PartRebuildResult* part = PartOf(ResolveCommandLocation(location));
    if (!part)
        return;
    for (const IfFeature* feature : features) {
        const PartObject* object = GetPartObject(feature);
        if (object && part->IsExistObject(*object) && ExclusionState(*object) != m_target &&
            object->CanChangeExcludeness())
            m_features[object->GetId()] = {object->GetObjType(),
                                           std::uint16_t(noted + ExclusionState(*object)), 0};
    }
}

void ExcludeFeatures::Snapshot()
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (!part)
        return;
    for (auto entry = m_features.begin(); entry != m_features.end();) {
        const IfFeature* feature = FindObjectByName(entry->first, entry->second.type, part);
        if (!feature) {
            ++entry;
        } else if (ExclusionState(*feature) == m_target && feature->CanChangeExcludeness()) {
            entry->second.after = noted + m_target;
            ++entry;
        } else {
            entry = m_features.erase(entry);
        }
    }
}

bool ExcludeFeatures::Apply(bool redo)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part) {
        VX_ASSERT(0);
        return false;
    }
    std::vector<IfFeature*> byState[3];
    for (const auto& [name, state] : m_features) {
        const std::uint16_t code = redo ? state.after : state.before;
        if (code < noted || code > noted + 2)
            continue;
        if (IfFeature* feature = FindObjectByName(name, state.type, part))
            byState[code - noted].push_back(feature);
    }
    std::vector<controller::ModelActionPtr> actions;
    if (!byState[2].empty())
        actions.push_back(controller::feature::Exclude(*component, byState[2]));
    if (!byState[1].empty())
        actions.push_back(controller::feature::Include(*component, byState[1]));
    if (!byState[0].empty())
        actions.push_back(controller::feature::InheritExclusion(*component, byState[0]));
    if (!actions.empty())
        controller::RunLocked(std::move(actions));
    return true;
}

} // namespace undoredo::impl
