#include "history3d/Impl/UpdateLayerInfo.h"

#include "modelctl3d/LayersInfo.h"
#include "partmodel3d/IfComponent.h"

namespace undoredo::impl {

namespace {

std::unique_ptr<IfLayersInfo> CopyOf(const IfComponent* component)
{
    const IfLayersInfo* info = component ? GetLayersInfo(*component) : nullptr;
    return info ? std::make_unique<IfLayersInfo>(*info) : nullptr;
}

} // namespace

UpdateLayerInfo::UpdateLayerInfo(const CommandLocation& location)
    : Command(location), m_layersInfo(CopyOf(ResolveCommandLocation(location)))
{
}

bool UpdateLayerInfo::SwapLayersInfo()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    if (!component || !m_layersInfo)
        return true;
    std::unique_ptr<IfLayersInfo> current = CopyOf(component);
    controller::RunLocked(controller::layers::UpdateLayersInfo(*m_layersInfo, *component, false));
    m_layersInfo = std::move(current);
    return true;
}

} // namespace undoredo::impl
