#include "history3d/Impl/FeatureOrder.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/IfInContainer.h"
#include "partmodel3d/PartRebuildResult.h"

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

PlaceAfter::PlaceAfter(const CommandLocation& location, IfFeature* moved, IfFeature* target)
    : Command(location)
{
    IfComponent* component = ResolveCommandLocation(location);
    if (!component)
        return;
    m_feature = TakeReference(moved);
    if (!m_feature.IsEmpty())
        if (const IfInContainer* inContainer = QueryInterface<IfInContainer>(moved))
            m_oldContainer = TakeReference(inContainer->GetContainer());
    m_target = TakeReference(target);
    if (m_target.IsEmpty())
        m_target = TakeReference(component->GetDefaultObject(6));
    PartRebuildResult* part = PartOf(component);
    const PartObject* object = GetPartObject(moved);
    const std::size_t index = part && object ? part->GetIndex(*object) : PartRebuildResult::npos;
    if (index != PartRebuildResult::npos && index > 0)
        m_oldPredecessor = TakeReference(part->GetObject(index - 1));
}

bool PlaceAfter::Redo()
{
    return Place(m_target, false);
}

bool PlaceAfter::Undo()
{
    return Place(m_oldPredecessor, true);
}

bool PlaceAfter::Place(const NamedReference& after, bool restoreContainer)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    IfFeature* feature = FindReferenced(m_feature, part);
    IfFeature* reference = FindReferenced(after, part);
    if (!feature || !reference)
        return false;
    controller::RunLocked(feature::PlaceAfter(*component, {feature}, *reference));
    if (!restoreContainer)
        return true;
    IfFeature* container = FindReferenced(m_oldContainer, part);
    if (!m_oldContainer.IsEmpty() && !container)
        return true;
    if (feature->GetOwnerFeature() != container)
        controller::RunLocked(feature::PlaceInto(*component, {InComponent(feature, component)},
                                                 InComponent(container, component)));
    return true;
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
