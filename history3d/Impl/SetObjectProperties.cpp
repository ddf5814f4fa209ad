#include "history3d/Impl/SetObjectProperties.h"

#include "history3d/CommandLocation.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/OwnHatch.h"
#include "modelctl3d/Properties.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"

namespace undoredo::impl {

namespace {

// The body of that id, or the component itself for the id of the component's own record.
IfSomething* ItemOf(IfComponent& component, unsigned id)
{
    if (id == model::MixDataStore::componentItself)
        return &component;
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    ShellThread* body = part ? part->GetDetailSolid().GetById(id) : nullptr;
    return body ? static_cast<IfShellThreadWrapper*>(body) : nullptr;
}

} // namespace

SetObjectProperties::SetObjectProperties(const CommandLocation& location, unsigned bodyId,
                                         PropertiesContainer before, Hatch hatchBefore)
    : Command(location), m_bodyId(bodyId), m_before(std::move(before)),
      m_hatchBefore(std::move(hatchBefore))
{
}

SetObjectProperties::Hatch SetObjectProperties::OwnHatchOf(const IfComponent& component,
                                                           unsigned bodyId)
{
    const model::MixDataStore* store = bodyId == model::MixDataStore::componentItself
                                           ? model::MixDataStore::Of(component)
                                           : nullptr;
    return store ? store->GetOwnHatch() : std::nullopt;
}

void SetObjectProperties::TakeAfter(IfComponent& component)
{
    FillProperties(component, ItemOf(component, m_bodyId), m_after);
    m_hatchAfter = OwnHatchOf(component, m_bodyId);
}

bool SetObjectProperties::Apply(const PropertiesContainer& values, const Hatch& hatch)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    IfSomething* item = component ? ItemOf(*component, m_bodyId) : nullptr;
    if (!item)
        return true;
    PropertiesContainer all;
    for (const auto& [key, item] : values.Items()) {
        all.Put(key, item.value);
        all.Set(key, item.value);
    }
    // Announced to the document the record belongs to, also for an instance's component.
    controller::RunLocked(
        controller::properties::Set(*GetTopComp(component), *component, item, std::move(all)));
    if (m_bodyId == model::MixDataStore::componentItself)
        controller::RunLocked(
            controller::properties::SetOwnHatch(*GetTopComp(component), *component, hatch));
    return true;
}

} // namespace undoredo::impl
