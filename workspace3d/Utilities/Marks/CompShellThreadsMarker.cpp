#include "workspace3d/Utilities/Marks/CompShellThreadsMarker.h"

#include "geomix/MbMatrix3D.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/ComponentPasses.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

std::uint32_t ReferenceNumber(const IfRefObject& reference)
{
    return static_cast<std::uint32_t>(reference.GetId().GetMainName());
}

const IfRefObject* PaintedReference(const IfSomething* object)
{
    return QueryInterface<IfPainter3D>(object) ? QueryInterface<IfRefObject>(object) : nullptr;
}

const ShellThread* FindThread(const IfComponent& component, unsigned id)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part ? part->GetDetailSolid().GetById(id) : nullptr;
}

// The matrix from the component's coordinates into the top's.
MbMatrix3D MatrixIntoTop(const IfComponent& component)
{
    MbMatrix3D matrix;
    for (const IfComponent* c = &component; c && c->GetOwnerComponent(); c = c->GetOwnerComponent())
        if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(c))
            matrix.Init(matrix, instance->GetPlacement().GetMatrixFrom());
    return matrix;
}

} // namespace

ComponentPath PathOf(const IfComponent& component)
{
    return component.GetComponentPath();
}

void CompShellThreadsMarker::MarkComponent(const IfComponent& component)
{
    m_entries[PathOf(component)].bodies.clear();
}

void CompShellThreadsMarker::UnmarkComponent(const IfComponent& component)
{
    m_entries.erase(PathOf(component));
}

void CompShellThreadsMarker::MarkInnerComponents(const IfComponent& component)
{
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i)
        if (const IfComponent* sub = component.GetSubComponent(i)) {
            MarkComponent(*sub);
            MarkInnerComponents(*sub);
        }
}

void CompShellThreadsMarker::UnmarkInnerComponents(const IfComponent& component)
{
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i)
        if (const IfComponent* sub = component.GetSubComponent(i)) {
            UnmarkComponent(*sub);
            UnmarkInnerComponents(*sub);
        }
}

void CompShellThreadsMarker::Mark(const CompTrObject<const IfSomething>& object)
{
    if (!object.obj || !object.component)
        return;
    if (const IfComponent* component = QueryInterface<IfComponent>(object.obj)) {
        MarkComponent(*component);
        MarkInnerComponents(*component);
    } else if (const auto* body = QueryInterface<IfShellThreadWrapper>(object.obj)) {
        const auto [it, added] = m_entries.try_emplace(PathOf(*object.component));
        std::vector<unsigned>& bodies = it->second.bodies;
        if (added || !bodies.empty()) {
            const unsigned id = body->GetShellThreadId();
            const auto at = std::lower_bound(bodies.begin(), bodies.end(), id);
            if (at == bodies.end() || *at != id)
                bodies.insert(at, id);
        }
    } else if (const IfRefObject* reference = PaintedReference(object.obj)) {
        m_entries[PathOf(*object.component)].references.insert(ReferenceNumber(*reference));
    }
}

void CompShellThreadsMarker::Unmark(const CompTrObject<const IfSomething>& object)
{
    if (!object.obj || !object.component)
        return;
    if (const IfComponent* component = QueryInterface<IfComponent>(object.obj)) {
        UnmarkComponent(*component);
        UnmarkInnerComponents(*component);
        return;
    }
    // Unmarking never marks: a component without an entry stays unmarked.
    const auto it = m_entries.find(PathOf(*object.component));
    if (it == m_entries.end())
        return;
    Entry& entry = it->second;
    if (const auto* body = QueryInterface<IfShellThreadWrapper>(object.obj)) {
        if (entry.IsWhole())
            if (const PartRebuildResult* part = object.component->ReturnPartRebuildResult())
            {
                entry.bodies = part->GetDetailSolid().GetFinalShellThreadIds();
                std::sort(entry.bodies.begin(), entry.bodies.end());
            }
        const auto at =
            std::lower_bound(entry.bodies.begin(), entry.bodies.end(), body->GetShellThreadId());
        if (at != entry.bodies.end() && *at == body->GetShellThreadId())
            entry.bodies.erase(at);
    } else if (QueryInterface<IfPainter3D>(object.obj)) {
        if (const IfRefObject* reference = PaintedReference(object.obj))
            entry.references.erase(ReferenceNumber(*reference));
    } else {
        return;
    }
    if (entry.IsWhole())
        m_entries.erase(it);
}

bool CompShellThreadsMarker::IsMarked(const CompTrObject<const IfSomething>& object) const
{
    if (!object.obj || !object.component)
        return false;
    if (const IfComponent* component = QueryInterface<IfComponent>(object.obj))
        return IsComponentMarked(*component);
    const auto it = m_entries.find(PathOf(*object.component));
    if (it == m_entries.end())
        return false;
    const Entry& entry = it->second;
    if (const auto* body = QueryInterface<IfShellThreadWrapper>(object.obj))
        return entry.bodies.empty()
                   ? entry.references.empty()
                   : std::binary_search(entry.bodies.begin(), entry.bodies.end(),
                                        body->GetShellThreadId());
    if (const IfRefObject* reference = PaintedReference(object.obj))
        return entry.IsWhole() || entry.references.count(ReferenceNumber(*reference)) != 0;
    return false;
}

bool CompShellThreadsMarker::IsComponentMarked(const IfComponent& component) const
{
    return m_entries.count(PathOf(component)) != 0;
}

void CompShellThreadsMarker::GetMarkedObjects(std::vector<CompTrObject<IfSomething>>& out) const
{
    for (const auto& [path, entry] : m_entries) {
        IfComponent* component = FindComponentByPath(m_top, path);
        if (!component)
            continue;
        if (entry.bodies.empty()) {
            out.emplace_back(static_cast<IfSomething*>(component), component->GetOwnerComponent(),
                             m_top);
            continue;
        }
        for (unsigned id : entry.bodies)
            if (const ShellThread* thread = FindThread(*component, id))
                out.emplace_back(static_cast<IfShellThreadWrapper*>(const_cast<ShellThread*>(thread)),
                                 component, m_top);
        for (std::uint32_t number : entry.references) {
            const std::uint32_t lookedUp = number == std::uint32_t(-4) ? std::uint32_t(-5) : number;
            IfFeature* found = component->FindObject(MbName{lookedUp}, 0, false, false);
            if (QueryInterface<IfPainter3D>(found))
                out.emplace_back(found, component, m_top);
        }
    }
}

bool CompShellThreadsMarker::GetMarkedGabarit(MbCube& box) const
{
    box = MbCube();
    for (const auto& [path, entry] : m_entries) {
        const IfComponent* component = FindComponentByPath(m_top, path);
        if (!component)
            continue;
        MbCube own;
        if (entry.bodies.empty()) {
            model::AddComponentGabarit(*component, own);
        } else {
            for (unsigned id : entry.bodies)
                if (const ShellThread* thread = FindThread(*component, id); thread && thread->GetSolid())
                    thread->GetSolid()->AddGabaritTo(own);
        }
        if (!own.IsEmpty())
            box.Include(own.Transform(MatrixIntoTop(*component)));
    }
    return true;
}
