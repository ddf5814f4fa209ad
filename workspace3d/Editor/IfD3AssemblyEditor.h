#pragma once
// The assembly side of a 3D document editor (interface 4002): editing a component of the
// assembly in place, the edit scope of the commands that work inside the edited component, and
// the check whether components modified elsewhere call for a rebuild.
#include "basekit/IfSomething.h"

class FullUpdateUtils;
class IfAssmComponent;
class MbPath;

class IfD3AssemblyEditor : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4002;

    // Starts editing the instance's component in place. False, with nothing changed, for null
    // or while a component is edited in place already. The flags are the visual editor's.
    virtual bool BeginInPlaceMode(IfAssmComponent* component, bool, bool, bool) = 0;
    // Ends in-place editing (when any); with refresh, the bill-of-materials table follows the
    // edit component again. The other arguments are the visual editor's.
    virtual void EndInPlaceMode(bool, bool, bool refresh, FullUpdateUtils* updates,
                                MbPath* path) = 0;
    // Marks which instances a command working inside the edit component may edit (on), or
    // lets every instance be edited again (off).
    virtual void SetEditScope(bool on, bool keepComponents) = 0;
    // With rebuild allowed (second flag), rebuilds when components modified elsewhere call
    // for it.
    virtual void CheckRebuildNecessity(bool, bool rebuild) = 0;
    // Whether a component is edited in place; writes the component's in-place flag when asked.
    virtual bool IsInPlaceMode(bool* inPlaceFlag) const = 0;
};
