#pragma once
// Kept placements of an assembly's components: the paths (from the assembly) and placements
// that its mate group's place keeper reports, and putting them back, so that the records whose
// changes make the mate solver move components undo and redo those moves too.
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/MbPlacement3D.h"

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
    // The same components with the places they have now below `component` (those gone left
    // out), to be put back by a later run.
    ComponentPlacesUtils Current(IfComponent* component) const;
    // Places again, in one step, every kept component below `component` whose placement
    // differs from the kept one beyond the length tolerance.
    void RestorePlacements(IfComponent* component) const;

private:
    std::vector<ComponentPath> m_paths;
    std::vector<MbPlacement3D> m_placements;
};

// The assembly's own component that the component belongs to (itself for an assembly's own);
// null for a component of no assembly.
IfComponent* AssemblyComponentOf(IfComponent* component);

} // namespace undoredo::impl
