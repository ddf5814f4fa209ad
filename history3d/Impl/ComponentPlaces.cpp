#include "history3d/Impl/ComponentPlaces.h"

#include "modelctl3d/Placement.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/MtMateGroup.h"
#include "partmodel3d/PartObject.h"

namespace undoredo::impl {

IfComponent* AssemblyComponentOf(IfComponent* component)
{
    IfD3Assembly* assembly = GetAssemblyFromComponent(component);
    return assembly ? assembly->GetAssemblyComponent() : nullptr;
}

void ComponentPlacesUtils::TakeFromAssembly(IfComponent* assembly)
{
    m_paths.clear();
    m_placements.clear();
    if (assembly)
        MtMateGroup(*assembly).GetPlaceKeeper(m_paths, m_placements);
}

void ComponentPlacesUtils::Add(const ComponentPath& path, const MbPlacement3D& placement)
{
    for (const ComponentPath& kept : m_paths)
        if (kept == path)
            return;
    m_paths.push_back(path);
    m_placements.push_back(placement);
}

std::vector<std::pair<std::size_t, IfAssmComponent*>>
ComponentPlacesUtils::Moved(IfComponent* component) const
{
    std::vector<std::pair<std::size_t, IfAssmComponent*>> moved;
    if (!component)
        return moved;
    IfComponent* top = GetTopComp(component);
    for (std::size_t i = 0; i < std::min(m_paths.size(), m_placements.size()); ++i) {
        IfAssmComponent* instance =
            model::instance::OfComponent(FindComponentByPath(top, m_paths[i]));
        if (instance && !IsSamePlace(instance->GetPlacement(), m_placements[i]))
            moved.emplace_back(i, instance);
    }
    return moved;
}

void ComponentPlacesUtils::RestorePlacements(IfComponent* component) const
{
    std::vector<std::pair<IfAssmComponent*, MbPlacement3D>> moves;
    for (const auto& [index, instance] : Moved(component))
        moves.emplace_back(instance, m_placements[index]);
    if (!moves.empty())
        controller::RunLocked(
            controller::instance::placement::SetThrough(*GetTopComp(component), moves));
}

void ComponentPlacesUtils::ExchangePlacements(IfComponent* component)
{
    std::vector<std::pair<IfAssmComponent*, MbPlacement3D>> moves;
    ComponentPlacesUtils now;
    for (const auto& [index, instance] : Moved(component)) {
        moves.emplace_back(instance, m_placements[index]);
        now.m_paths.push_back(m_paths[index]);
        now.m_placements.push_back(instance->GetPlacement());
    }
    if (!moves.empty())
        controller::RunLocked(
            controller::instance::placement::SetThrough(*GetTopComp(component), moves));
    *this = std::move(now);
}

} // namespace undoredo::impl
