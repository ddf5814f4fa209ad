#pragma once
// The components of an assembly modified since the assembly took them in, with what each tells
// of its modification and whether its document is open in another view; kept sorted by
// component (by address), one entry per component. The rebuild checks of the assembly editor
// and of the visual editor compare such lists.
#include <cstdint>

#include "basekit/FDPArray.h"
#include "partmodel3d/IfComponent.h"

class D3AssemblyEditor;

struct ModifiedComponentInfo
{
    IfComponent* component = nullptr; // not counted
    ModificationRecord state;         // state.state is the value compared
    bool openElsewhere = false;

    bool operator<(const ModifiedComponentInfo& other) const { return component < other.component; }
    bool operator==(const ModifiedComponentInfo& other) const
    {
        return component == other.component;
    }
};

class ModifiedComponents : public SFDPArray<ModifiedComponentInfo>
{
public:
    // The modified components below top; open elsewhere when another view than the editor's
    // own shows the component's source document (or an assembly holding it).
    ModifiedComponents(const D3AssemblyEditor& editor, IfComponent& top);
    ModifiedComponents(const ModifiedComponents& other);
    ModifiedComponents& operator=(const ModifiedComponents&) = delete;

    // What the current list calls for against an earlier one (null: none kept), given the edit
    // component (null: none) and whether a rebuild is forced: 0 no rebuild, 1 a rebuild, 2 a
    // rebuild of the edit component only.
    static int RebuildNeed(const ModifiedComponents* earlier, const ModifiedComponents& current,
                           const IfComponent* edit, bool force);

private:
    ModifiedComponents();
};

// Whether the component is `outer` or lies below it (outer met walking the owners up).
bool IsSameOrSub(const IfComponent* component, const IfComponent* outer);
