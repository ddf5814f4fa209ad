#include "workspace3d/Utilities/Marks/InsulationTool.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/InterfaceIds.h"

namespace {

CompTrObject<const IfSomething> AsConst(const CompTrObject<IfSomething>& object)
{
    CompTrObject<const IfSomething> view(object.obj, object.component, object.editComponent);
    static_cast<CompTrObjectInfo&>(view) = object;
    return view;
}

bool Answers(const IfSomething* object, unsigned id)
{
    return object->QueryInterfaceCast(id) != nullptr;
}

} // namespace

bool InsulationTool::StartComponentFilter(const IfComponent& component) const
{
    const ComponentPath path = PathOf(component);
    for (const auto& [marked, entry] : GetEntries())
        if (path.IsSubDirectory(marked))
            return true;
    return path.Count() == 0;
}

bool InsulationTool::Pass(const CompTrObject<const IfSomething>& object) const
{
    if (!object.obj || !object.component)
        return false;
    if (Answers(object.obj, neverIsolatedInterface))
        return false;
    if (Answers(object.obj, iid::ShellThreadWrapper) || Answers(object.obj, iid::IfComponent))
        return IsMarked(object);
    if (Answers(object.obj, componentBoundInterface) && !Answers(object.obj, iid::IfPartOperation))
        return IsComponentMarked(*object.component);
    return true;
}

InsulationLock::InsulationLock(const CompTrObject<IfSomething>& object, IfInsulationHost& host)
    : m_host(host), m_object(object)
{
    m_host.Insulate(AsConst(object));
}

InsulationLock::~InsulationLock()
{
    m_host.DeInsulate(AsConst(m_object.ToCompTr()));
}

std::unique_ptr<InsulationLock> CreateInsulationLock(const CompTrObject<IfSomething>& object,
                                                     IfInsulationHost& host)
{
    if (!object.obj || !object.component || host.IsInsulated(AsConst(object)))
        return nullptr;
    return std::make_unique<InsulationLock>(object, host);
}
