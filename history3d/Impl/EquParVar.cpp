#include "history3d/Impl/EquParVar.h"

#include "history3d/Impl/EmbodimentWalk.h"
#include "history3d/Impl/NamedReference.h"

#include "diagkit/Assert.h"
#include "modelctl3d/Variables.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/EquParVarTape.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/SaveEquParVarContainer.h"

#include <optional>
#include <string>

namespace undoredo::impl {

namespace {

// Keyed by the path's ids themselves, so that no two embodiments ever share an entry.
std::wstring EntryName(const MbPath& embodimentPath)
{
    std::wstring name = L"variables";
    for (const auto id : embodimentPath)
        name += L" " + std::to_wstring(id);
    return name;
}

} // namespace

EquParVar::EquParVar(const CommandLocation& location, std::unique_ptr<SaveEquParVarContainer> saved,
                     SPtr<IfSomething> context)
    : Command(location), m_saved(std::move(saved)), m_context(std::move(context))
{
    m_before.Save(this);
}

EquParVar::~EquParVar()
{
    m_before.Erase(this);
    m_after.Erase(this);
}

template <class Visit>
bool EquParVar::ForEachEmbodimentPart(Visit&& visit) const
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    if (!component)
        return false;
    D3Document* document = ::GetDocument(*component);
    const EmbodimentsTree::Node* node =
        document ? document->GetEmbodiments().FindByComponent(*component) : nullptr;
    // A component that is no embodiment of a document (a component of an assembly) stands alone.
    if (!node) {
        if (PartOf(component))
            visit(GetLocation().componentEmbodimentPath, *PartOf(component));
        return true;
    }
    ForEachEmbodiment(*node, [&](const EmbodimentsTree::Node& embodiment) {
        if (PartRebuildResult* part = PartOf(embodiment.component.get()))
            visit(document->GetEmbodiments().GetPath(embodiment), *part);
    });
    return true;
}

bool EquParVar::Exchange(bool undo)
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    if (!component)
        return false;
    PartRebuildResult* part = PartOf(component);
    if (!part)
        return true;
    RPArray<IfVariableParametersOwner> parents;
    if (const IfFeature* feature = QueryInterface<IfFeature>(component); feature && m_saved)
        m_saved->GetParentsProxyes(*feature, parents);
    FeatureHash& keep = undo ? m_after : m_before;
    FeatureHash& restore = undo ? m_before : m_after;
    keep.Save(this);
    restore.Restore(this);
    // The proxied parents follow the variables read back.
    for (IfVariableParametersOwner* parent : parents) {
        PartObject* object = GetPartObject(parent);
        if (object && part->IsExistObject(*object))
            model::rebuild::BuildFrom(*part, object);
    }
    return true;
}

bool EquParVar::Write(IfVexlorRWModel* model)
{
    if (!model)
        return false;
    return ForEachEmbodimentPart([model](const MbPath& path, PartRebuildResult& part) {
        if (writer* out = model->GetWritingCatalog().CreateEntry(EntryName(path)))
            *out << part.GetEquParVar();
    });
}

bool EquParVar::Read(IfVexlorRWModel* model)
{
    if (!model)
        return false;
    return ForEachEmbodimentPart([model](const MbPath& path, PartRebuildResult& part) {
        const std::unique_ptr<reader> in = model->GetReadingCatalog().OpenEntry(EntryName(path));
        if (!in)
            return;
        ::EquParVar read;
        if (VX_ASSERT((*in >> read).good()))
            part.GetEquParVar() = std::move(read);
    });
}

void EquParVar::AfterRead()
{
    // Expressions find their variables by name again and every value is recalculated.
    ForEachEmbodimentPart(
        [](const MbPath&, PartRebuildResult& part) { part.GetEquParVar().Recalculate(); });
    if (IfComponent* component = ResolveCommandLocation(GetLocation()))
        if (D3Document* document = ::GetDocument(*component))
            document->UpdateAllRefs();
}

ChangeComponentVariables::ChangeComponentVariables(const CommandLocation& location,
                                                   const IfComponent& changed,
                                                   IFC_Array<IfParVariable>&& values)
    : Command(location),
      m_instancePath(QueryInterface<IfAssmComponent>(&changed) ? changed.GetComponentPath()
                                                               : ComponentPath()),
      m_values(std::move(values))
{
}

bool ChangeComponentVariables::SwapVariables()
{
    IfComponent* top = ResolveCommandLocation(GetLocation());
    IfComponent* component = !top                       ? nullptr
                             : m_instancePath.IsEmpty() ? top
                                                        : FindComponentByPath(top, m_instancePath);
    if (!component)
        return false;
    std::optional<IFC_Array<IfParVariable>> present = GetParVariables(*component);
    if (!present || !controller::RunLocked(controller::variables::Set(*component, m_values)))
        return false;
    m_values = std::move(*present);
    return true;
}

} // namespace undoredo::impl
