#include "history3d/Impl/EquParVar.h"

#include "history3d/Impl/NamedReference.h"

#include "diagkit/Assert.h"
#include "modelctl3d/Variables.h"
#include "modelstore3d/EquParVarTape.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/PartRebuildResult.h"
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

bool EquParVar::Exchange(bool undo)
{
    if (!ResolveCommandLocation(GetLocation()))
        return false;
    FeatureHash& keep = undo ? m_after : m_before;
    FeatureHash& restore = undo ? m_before : m_after;
    keep.Save(this);
    restore.Restore(this);
    return true;
}

bool EquParVar::Write(IfVexlorRWModel* model)
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (!part || !model)
        return false;
    if (writer* out = model->GetWritingCatalog().CreateEntry(
            EntryName(GetLocation().componentEmbodimentPath)))
        *out << part->GetEquParVar();
    return true;
}

bool EquParVar::Read(IfVexlorRWModel* model)
{
    PartRebuildResult* part = PartOf(ResolveCommandLocation(GetLocation()));
    if (!part || !model)
        return false;
    if (const std::unique_ptr<reader> in =
            model->GetReadingCatalog().OpenEntry(EntryName(GetLocation().componentEmbodimentPath)))
        VX_ASSERT((*in >> part->GetEquParVar()).good());
    return true;
}

ChangeComponentVariables::ChangeComponentVariables(const CommandLocation& location,
                                                   IFC_Array<IfParVariable>&& values)
    : Command(location), m_values(std::move(values))
{
}

bool ChangeComponentVariables::SwapVariables()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    if (!component)
        return false;
    std::optional<IFC_Array<IfParVariable>> present = GetParVariables(*component);
    if (!present || !controller::RunLocked(controller::variables::Set(*component, m_values)))
        return false;
    m_values = std::move(*present);
    return true;
}

} // namespace undoredo::impl
