#pragma once
// Undo record of a change of a component's current coordinate system: the old and the new
// system by name and type, found again at each run. An empty name stands for "none" (the
// origin's system is then current), so a change from or to none is undone like any other.
#include "history3d/Command.h"
#include "history3d/Impl/NamedReference.h"

class IfSomething;

namespace undoredo::impl {

class CurrentCS final : public Command
{
public:
    // Null systems are "none".
    CurrentCS(const CommandLocation& location, IfSomething* newSystem, IfSomething* oldSystem);

    bool Redo() override;
    bool Undo() override;

private:
    void MakeCurrent(const NamedReference& system);

    NamedReference m_new;
    NamedReference m_old;
};

} // namespace undoredo::impl
