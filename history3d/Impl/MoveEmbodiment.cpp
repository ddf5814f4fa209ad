#include "history3d/Impl/MoveEmbodiment.h"

#include "modelctl3d/Embodiments.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfAssmComponent.h"

namespace undoredo::impl {

SetEmbodyment::SetEmbodyment(const CommandLocation& location, IfComponent& component,
                             const MbPath& newPath)
    : Command(location), m_newPath(newPath)
{
    if (QueryInterface<IfAssmComponent>(&component)) {
        embodiment::utils::GetEmbodimentsTree(component, &m_oldPath);
        m_instancePath = component.GetComponentPath();
    } else if (const D3Document* document = ::GetDocument(component)) {
        m_oldPath = document->GetEmbodiments().GetCurrentPath();
    }
}

bool SetEmbodyment::Apply(const MbPath& path) const
{
    IfComponent* top = ResolveCommandLocation(GetLocation());
    IfComponent* component =
        top && !m_instancePath.IsEmpty() ? FindComponentByPath(top, m_instancePath) : top;
    const EmbodimentsTree* tree =
        component ? embodiment::utils::GetEmbodimentsTree(*component) : nullptr;
    if (tree && tree->GetEmbodimentIndex(path) != -1)
        controller::RunLocked(controller::embodyment::SetCurrent(*component, path));
    return true;
}

MoveEmbodiment::MoveEmbodiment(const CommandLocation& location,
                               const VarVariantsHolder& embodiment)
    : Command(location), m_embodimentPath(embodiment.GetPath())
{
    m_predecessorId = Predecessor();
}

std::uint32_t MoveEmbodiment::Predecessor() const
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    const D3Document* document = component ? ::GetDocument(*component) : nullptr;
    const EmbodimentsTree::Node* node =
        document && !m_embodimentPath.IsEmpty() ? document->GetEmbodiments().Find(m_embodimentPath)
                                                : nullptr;
    if (!node || !node->parent)
        return 0;
    std::uint32_t last = 0;
    for (const auto& sibling : node->parent->children) {
        if (sibling.get() == node)
            return last;
        last = sibling->id;
    }
    return 0;
}

bool MoveEmbodiment::Swap()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    D3Document* document = component ? ::GetDocument(*component) : nullptr;
    if (!document || m_embodimentPath.IsEmpty() ||
        !document->GetEmbodiments().Find(m_embodimentPath))
        return false;
    const std::uint32_t current = Predecessor();
    const int moved = controller::RunLocked(
        controller::embodyment::MoveAfter(*document, m_embodimentPath, m_predecessorId));
    m_predecessorId = current;
    return moved != 0;
}

} // namespace undoredo::impl
