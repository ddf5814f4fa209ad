#include "history3d/Impl/SetObjectsLayer.h"

#include "modelctl3d/Layers.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfLayered.h"

namespace undoredo::impl {

SetObjectsLayer::SetObjectsLayer(const CommandLocation& location,
                                 const std::vector<std::pair<IfLayered*, unsigned>>& layers)
    : Command(location)
{
    for (const auto& [object, layer] : layers) {
        NamedReference named = TakeReference(object);
        if (object && !named.IsEmpty())
            m_entries.push_back({layer, object->GetLayer(), std::move(named)});
    }
}

bool SetObjectsLayer::Apply(bool redo)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return true;
    std::vector<std::pair<IfLayered*, unsigned>> layers;
    for (const Entry& entry : m_entries) {
        if (IfLayered* layered = QueryInterface<IfLayered>(FindReferenced(entry.object, part)))
            layers.emplace_back(layered, redo ? entry.newLayer : entry.oldLayer);
    }
    if (!layers.empty())
        controller::RunLocked(controller::layers::SetObjectsLayer(*component, layers));
    return true;
}

} // namespace undoredo::impl
