#pragma once
// Reading the items of the layers tree: their kind, parent and the ids they stand for.
#include <optional>

#include "partmodel3d/IfLayersTreeItems.h"
#include "partmodel3d/IfWoodenBranch.h"

namespace layers_utils::detail {

inline IfWoodenBranch* Branch(const IfSomething* item)
{
    return QueryInterface<IfWoodenBranch>(item);
}

inline std::optional<unsigned> LayerIdOf(const IfSomething* item)
{
    if (const auto* layer = QueryInterface<IfWoodenBranchLayer>(item))
        return layer->GetLayerId();
    return std::nullopt;
}

inline std::optional<unsigned> GroupIdOf(const IfSomething* item)
{
    if (const auto* group = QueryInterface<IfWoodenBranchLayersGroup>(item))
        return group->GetGroupId();
    return std::nullopt;
}

inline std::optional<unsigned> FilterIdOf(const IfSomething* item)
{
    if (const auto* filter = QueryInterface<IfWoodenBranchLayersFilter>(item))
        return filter->GetFilterId();
    return std::nullopt;
}

inline IfWoodenBranch* ParentOf(const IfSomething* item)
{
    const IfWoodenBranch* branch = Branch(item);
    return branch ? branch->GetParentBranch() : nullptr;
}

} // namespace layers_utils::detail
