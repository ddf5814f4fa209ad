#pragma once
// Interface 4004 of the visual editor: its choose groups 0 to 16, each a set of objects that a
// command has chosen (highlighted) under that index.
#include <cstddef>
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/ChooseIndex3D.h"
#include "partmodel3d/CompTrObject.h"

class IfD3ChooseManager : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4004;

    // The number of objects chosen under the index; 0 for a group never used.
    virtual std::size_t GetChoosenCount(ChooseIndex3D index) const = 0;
    // Reads the object at the position of the group into `out` (emptied first); with `owner`, a
    // face, edge or vertex as the object that owns it. False past the end.
    virtual bool GetChoosed(CompTrObject<IfSomething>& out, ChooseIndex3D index,
                            std::size_t position, bool owner) const = 0;
    // Empties the group (chooseIndexAll: every group), its chosen bodies too.
    virtual void UnChooseAll(ChooseIndex3D index) = 0;
    // Adds the objects to the group (those chosen there already stay once); with `redraw` the
    // views show it at once.
    virtual void Choose(const std::vector<CompTrObject<IfSomething>>& objects, ChooseIndex3D index,
                        bool redraw) = 0;
};
