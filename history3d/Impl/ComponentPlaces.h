#pragma once
// Kept placements of an assembly's components: the paths (from the assembly) and placements
// that its mate group's place keeper reports, and putting them back, so that the records whose
// changes make the mate solver move components undo and redo those moves too.
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/MbPlacement3D.h"

class IfAssmComponent;
class IfComponent;

namespace undoredo::impl {

class ComponentPlacesUtils
{
public:
    ComponentPlacesUtils() = default;
    virtual ~ComponentPlacesUtils() = default;

    // The places the mate group of the assembly (its own component) keeps; none for null.
    void TakeFromAssembly(IfComponent* assembly);
    // Adds the place of one more component (an instance the place keeper leaves out).
    void Add(const ComponentPath& path, const MbPlacement3D& placement);
    // Places again, in one step per assembly listing them, every kept component below
    // `component` (through its flexible sub-assemblies too) whose placement
    // differs from the kept one beyond the length tolerance.
    void RestorePlacements(IfComponent* component) const;
    // The same, keeping in place of the kept placements those that the components it placed
    // again had: what the next exchange puts back. Components already where they were kept are
    // let go, so after the first exchange the record holds only what its step moved.
    void ExchangePlacements(IfComponent* component);

    const std::vector<ComponentPath>& GetPaths() const { return m_paths; }

private:
    // The kept instances below `component` that are elsewhere, with their kept placements'
    // indexes.
    std::vector<std::pair<std::size_t, IfAssmComponent*>> Moved(IfComponent* component) const;

    std::vector<ComponentPath> m_paths;
    std::vector<MbPlacement3D> m_placements;
};

// The assembly's own component that the component belongs to (itself for an assembly's own);
// null for a component of no assembly.
IfComponent* AssemblyComponentOf(IfComponent* component);

} // namespace undoredo::impl
