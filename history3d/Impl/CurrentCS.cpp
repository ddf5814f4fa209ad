#include "history3d/Impl/CurrentCS.h"

#include "modelctl3d/Feature.h"

namespace undoredo::impl {

CurrentCS::CurrentCS(const CommandLocation& location, IfSomething* newSystem,
                     IfSomething* oldSystem)
    : Command(location)
{
    if (!ResolveCommandLocation(location))
        return;
    m_new = TakeReference(newSystem);
    m_old = TakeReference(oldSystem);
}

bool CurrentCS::Redo()
{
    MakeCurrent(m_new);
    return false;
}

bool CurrentCS::Undo()
{
    MakeCurrent(m_old);
    return false;
}

void CurrentCS::MakeCurrent(const NamedReference& system)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return;
    controller::RunLocked(
        controller::feature::SetCurrentCS(*component, FindReferenced(system, part)));
}

} // namespace undoredo::impl
