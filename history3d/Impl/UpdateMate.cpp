#include "history3d/Impl/UpdateMate.h"

namespace undoredo::impl {

UpdateMate::UpdateMate(const CommandLocation& location, const SPtr<IfFeature>& mate,
                       ComponentPlacesUtils places)
    : UpdateFeatureBase(location, {mate}), m_places(std::move(places))
{
    Snapshot();
}

std::unique_ptr<UpdateFeatureBase>
UpdateMate::MakeTwin(const std::vector<SPtr<IfFeature>>& features) const
{
    ComponentPlacesUtils now;
    now.TakeFromAssembly(AssemblyComponentOf(ResolveCommandLocation(GetLocation())));
    return std::make_unique<UpdateMate>(GetLocation(), features.front(), std::move(now));
}

void UpdateMate::AfterApplied(IfComponent& component)
{
    m_places.RestorePlacements(&component);
}

} // namespace undoredo::impl
