#include "history3d/Impl/FeatureOrder.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/IfInContainer.h"
#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>

namespace undoredo::impl {

namespace {

namespace feature = controller::feature;

CompTrObject<IfFeature> InComponent(IfFeature* feature, IfComponent* component)
{
    return feature ? CompTrObject<IfFeature>(feature, component) : CompTrObject<IfFeature>();
}

} // namespace

PlaceInto::PlaceInto(const CommandLocation& location, IfFeature* moved, IfFeature* newContainer,
                     IfFeature* oldContainer)
    : Command(location)
{
    if (!ResolveCommandLocation(location))
        return;
    m_feature = TakeReference(moved);
    m_newContainer = TakeReference(newContainer);
    m_oldContainer = TakeReference(oldContainer);
}

bool PlaceInto::Redo()
{
    return Place(m_newContainer);
}

bool PlaceInto::Undo()
{
    return Place(m_oldContainer);
}

bool PlaceInto::Place(const NamedReference& container)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    IfFeature* feature = FindReferenced(m_feature, part);
    if (!feature)
        return false;
    IfFeature* folder = FindReferenced(container, part);
    // A folder that no longer exists is no place to go back to; the top of the part always is.
    if (!container.IsEmpty() && !folder)
        return true;
    controller::RunLocked(feature::PlaceInto(*component, {InComponent(feature, component)},
                                             InComponent(folder, component)));
    return true;
}

PlaceAfter::PlaceAfter(const CommandLocation& location, const std::vector<IfFeature*>& moved,
                       IfFeature* target)
    : Command(location)
{
    IfComponent* component = ResolveCommandLocation(location);
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return;
    for (IfFeature* feature : moved) {
        Moved entry;
        entry.feature = TakeReference(feature);
        const PartObject* object = GetPartObject(feature);
        const std::size_t index = object ? part->GetIndex(*object) : PartRebuildResult::npos;
        if (entry.feature.IsEmpty() || index == PartRebuildResult::npos || index == 0)
            continue;
        if (const IfInContainer* inContainer = QueryInterface<IfInContainer>(feature))
            entry.oldContainer = TakeReference(inContainer->GetContainer());
        entry.oldPredecessor = TakeReference(part->GetObject(index - 1));
        entry.oldIndex = index;
        m_moved.push_back(std::move(entry));
    }
    m_target = TakeReference(target);
    if (m_target.IsEmpty())
        m_target = TakeReference(component->GetDefaultObject(6));
}

bool PlaceAfter::Redo()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    IfFeature* target = FindReferenced(m_target, part);
    std::vector<IfFeature*> features;
    for (const Moved& moved : m_moved)
        if (IfFeature* feature = FindReferenced(moved.feature, part))
            features.push_back(feature);
    if (!target || features.empty())
        return false;
    controller::RunLocked(feature::PlaceAfter(*component, features, *target));
    return true;
}

bool PlaceAfter::Undo()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return false;
    std::vector<const Moved*> byOldPlace;
    for (const Moved& moved : m_moved)
        byOldPlace.push_back(&moved);
    std::sort(byOldPlace.begin(), byOldPlace.end(),
              [](const Moved* a, const Moved* b) { return a->oldIndex < b->oldIndex; });
    for (const Moved* moved : byOldPlace) {
        IfFeature* feature = FindReferenced(moved->feature, part);
        IfFeature* predecessor = FindReferenced(moved->oldPredecessor, part);
        if (feature && predecessor)
            controller::RunLocked(feature::PlaceAfter(*component, {feature}, *predecessor));
    }
    RestoreContainers(*component, *part);
    return true;
}

void PlaceAfter::RestoreContainers(IfComponent& component, PartRebuildResult& part) const
{
    // Out to the top first, then each into its old folder: folders going back one by one could
    // meet a folder that for the moment lies inside the one going in.
    std::vector<CompTrObject<IfFeature>> astray;
    std::vector<std::pair<IfFeature*, IfFeature*>> homes;
    for (const Moved& moved : m_moved) {
        IfFeature* feature = FindReferenced(moved.feature, &part);
        IfFeature* container = FindReferenced(moved.oldContainer, &part);
        // A folder that no longer exists is no place to go back to.
        if (!feature || (!moved.oldContainer.IsEmpty() && !container) ||
            feature->GetOwnerFeature() == container)
            continue;
        astray.push_back(InComponent(feature, &component));
        if (container)
            homes.emplace_back(feature, container);
    }
    if (!astray.empty())
        controller::RunLocked(feature::PlaceInto(component, astray, {}));
    for (const auto& [feature, container] : homes)
        controller::RunLocked(feature::PlaceInto(component, {InComponent(feature, &component)},
                                                 InComponent(container, &component)));
}

RollBackIndex::RollBackIndex(const CommandLocation& location) : Command(location)
{
    if (PartRebuildResult* part = PartOf(ResolveCommandLocation(location)))
        m_rollBack = TakeReference(part->GetRollBackObject());
}

bool RollBackIndex::Swap()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return true;
    IfFeature* wanted = FindReferenced(m_rollBack, part);
    if (!m_rollBack.IsEmpty() && !wanted)
        return true;
    m_rollBack = TakeReference(part->GetRollBackObject());
    // Rebuilt, so that objects coming back into the built range have their results again.
    controller::RunLocked(feature::SetRollbackFeature(component, wanted, true));
    return true;
}

} // namespace undoredo::impl
