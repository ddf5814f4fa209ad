#include "history3d/Impl/FlexedComponents.h"

#include "history3d/Impl/Utils.h"
#include "modelctl3d/InstanceStates.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/PartObject.h"

namespace undoredo::impl {
namespace {

IfAssmComponent* InstanceAt(IfComponent* top, const ComponentPath& path)
{
    return model::instance::OfComponent(FindComponentByPath(top, path));
}

// Whether the assembly's own part lists the instance.
bool ListedBy(const IfComponent& assembly, const IfAssmComponent& instance)
{
    const PartObject* object = GetPartObject(&instance);
    return object && object->GetPart() == assembly.ReturnPartRebuildResult();
}

} // namespace

ComponentsAttribute::ComponentsAttribute(const CommandLocation& location,
                                         const std::vector<IfAssmComponent*>& instances,
                                         ComponentPlacesUtils places)
    : Command(location), m_places(std::move(places))
{
    for (const IfAssmComponent* instance : instances)
        m_componentPaths.push_back(instance && instance->GetComponent()
                                       ? instance->GetComponent()->GetComponentPath()
                                       : ComponentPath());
}

bool ComponentsAttribute::Apply(bool redo)
{
    IfComponent* assembly = ResolveCommandLocation(GetLocation());
    IfComponent* top = assembly ? GetTopComp(assembly) : nullptr;
    if (!assembly || !top || AssemblyComponentOf(assembly) != assembly)
        return true;
    std::vector<std::pair<std::size_t, IfAssmComponent*>> found;
    for (std::size_t i = 0; i < m_componentPaths.size(); ++i) {
        IfAssmComponent* instance =
            m_componentPaths[i].IsEmpty() ? nullptr : InstanceAt(top, m_componentPaths[i]);
        if (instance && ListedBy(*assembly, *instance))
            found.emplace_back(i, instance);
    }
    ComponentPlacesUtils now;
    now.TakeFromAssembly(assembly);
    ApplyAttribute(*assembly, found, redo);
    m_places.RestorePlacements(assembly);
    m_places = std::move(now);
    return true;
}

FixedComponents::FixedComponents(const CommandLocation& location,
                                 const std::vector<IfAssmComponent*>& instances,
                                 ComponentPlacesUtils places, bool fix)
    : ComponentsAttribute(location, instances, std::move(places)), m_fix(fix)
{
}

void FixedComponents::ApplyAttribute(
    IfComponent& assembly, const std::vector<std::pair<std::size_t, IfAssmComponent*>>& found,
    bool redo)
{
    std::vector<IfAssmComponent*> instances;
    for (const auto& [index, instance] : found)
        instances.push_back(instance);
    controller::RunLocked(controller::instance::Fix(assembly, instances, redo ? m_fix : !m_fix));
}

namespace {

std::vector<IfAssmComponent*> InstancesOf(const std::vector<FlexibleParams>& params)
{
    std::vector<IfAssmComponent*> instances;
    for (const FlexibleParams& entry : params)
        instances.push_back(entry.instance);
    return instances;
}

} // namespace

FlexedComponents::FlexedComponents(const CommandLocation& location,
                                   const std::vector<FlexibleParams>& params,
                                   ComponentPlacesUtils places)
    : ComponentsAttribute(location, InstancesOf(params), std::move(places))
{
    for (const FlexibleParams& entry : params) {
        const bool known = entry.instance != nullptr;
        m_entries.push_back({entry.state, known ? entry.instance->GetFlexible() : 0, entry.value,
                             known ? entry.instance->GetFlexibleValue() : 0});
    }
}

void FlexedComponents::ApplyAttribute(
    IfComponent& assembly, const std::vector<std::pair<std::size_t, IfAssmComponent*>>& found,
    bool redo)
{
    std::vector<FlexibleParams> params;
    for (const auto& [index, instance] : found) {
        const Entry& entry = m_entries[index];
        params.push_back({instance, redo ? entry.state : entry.stateBefore,
                          redo ? entry.value : entry.valueBefore});
    }
    controller::RunLocked(controller::instance::SetFlexible(assembly, params));
}

SetInstancePlacement::SetInstancePlacement(const CommandLocation& location, IfComponent& assembly,
                                           const IfComponent& placed)
    : Command(location)
{
    m_places.TakeFromAssembly(&assembly);
    if (const IfAssmComponent* instance = model::instance::OfComponent(&placed))
        m_places.Add(placed.GetComponentPath(), instance->GetPlacement());
}

bool SetInstancePlacement::Swap()
{
    IfComponent* assembly = ResolveCommandLocation(GetLocation());
    if (!assembly || AssemblyComponentOf(assembly) != assembly)
        return false;
    m_places.ExchangePlacements(assembly);
    return true;
}

LevelDependence::LevelDependence(const CommandLocation& location, const IfAssmComponent& instance)
    : Command(location), m_value(instance.GetLevelDependence())
{
}

bool LevelDependence::Swap()
{
    IfAssmComponent* instance = model::instance::OfComponent(ResolveCommandLocation(GetLocation()));
    if (!instance)
        return true;
    const std::uint8_t now = instance->GetLevelDependence();
    controller::RunLocked(controller::instance::SetLevelDependence(*instance, m_value, true));
    m_value = now;
    return true;
}

} // namespace undoredo::impl
