#include "history3d/Impl/SetObjectProperties.h"

#include "history3d/CommandLocation.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Properties.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace undoredo::impl {

namespace {

ShellThread* BodyOf(const IfComponent& component, unsigned id)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part ? part->GetDetailSolid().GetById(id) : nullptr;
}

} // namespace

SetObjectProperties::SetObjectProperties(const CommandLocation& location, unsigned bodyId,
                                         PropertiesContainer before)
    : Command(location), m_bodyId(bodyId), m_before(std::move(before))
{
}

void SetObjectProperties::TakeAfter(const IfComponent& component)
{
    FillProperties(component, static_cast<IfShellThreadWrapper*>(BodyOf(component, m_bodyId)),
                   m_after);
}

bool SetObjectProperties::Apply(const PropertiesContainer& values)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    ShellThread* body = component ? BodyOf(*component, m_bodyId) : nullptr;
    if (!body)
        return true;
    PropertiesContainer all;
    for (const auto& [key, item] : values.Items()) {
        all.Put(key, item.value);
        all.Set(key, item.value);
    }
    controller::RunLocked(controller::properties::Set(
        *component, *component, static_cast<IfShellThreadWrapper*>(body), std::move(all)));
    return true;
}

} // namespace undoredo::impl
