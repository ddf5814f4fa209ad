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

ComponentPlacesUtils ComponentPlacesUtils::Current(IfComponent* component) const
{
    ComponentPlacesUtils now;
    IfComponent* top = component ? GetTopComp(component) : nullptr;
    for (const ComponentPath& path : m_paths)
        if (const IfAssmComponent* instance =
                model::instance::OfComponent(FindComponentByPath(top, path))) {
            now.m_paths.push_back(path);
            now.m_placements.push_back(instance->GetPlacement());
        }
    return now;
}

void ComponentPlacesUtils::RestorePlacements(IfComponent* component) const
{
    if (!component)
        return;
    std::vector<std::pair<IfAssmComponent*, MbPlacement3D>> moves;
    for (std::size_t i = 0; i < std::min(m_paths.size(), m_placements.size()); ++i) {
        IfAssmComponent* instance = model::instance::OfComponent(
            FindComponentByPath(GetTopComp(component), m_paths[i]));
        if (instance && !IsSamePlace(instance->GetPlacement(), m_placements[i]))
            moves.emplace_back(instance, m_placements[i]);
    }
    if (!moves.empty())
        controller::RunLocked(controller::instance::placement::Set(moves));
}

} // namespace undoredo::impl
