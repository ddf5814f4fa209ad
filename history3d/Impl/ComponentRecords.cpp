#include "history3d/Impl/ComponentRecords.h"

#include "history3d/CommandLocation.h"
#include "modelctl3d/Component.h"
#include "partmodel3d/Assembly3D.h"

namespace undoredo::impl {

SetComponentPlacement::SetComponentPlacement(const CommandLocation& location,
                                             IfComponent& component)
    : Command(location)
{
    if (const model::Component* top = model::ShownEmbodimentTop(component))
        m_matrix = top->GetPlacementMatrix();
}

bool SetComponentPlacement::Swap()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    const model::Component* top = component ? model::ShownEmbodimentTop(*component) : nullptr;
    if (!top)
        return true;
    const MbMatrix3D present = top->GetPlacementMatrix();
    controller::RunLocked(controller::component::SetPlacement(*component, m_matrix));
    m_matrix = present;
    return true;
}

ParsDiversity::ParsDiversity(const CommandLocation& location,
                             const DismantleComponentsParameters& params)
    : Command(location), m_params(params)
{
}

bool ParsDiversity::Swap()
{
    IfComponent* component = ResolveCommandLocation(GetLocation());
    Assembly3D* assembly = component ? AsAssembly3D(component) : nullptr;
    if (!assembly)
        return false;
    // Instances deleted since are let go: the parameters name only what the assembly lists.
    m_params.RestoreReferences(assembly->GetPart());
    DismantleComponentsParameters present = assembly->GetDismantleParams();
    controller::RunLocked(controller::component::SetDismantleParams(*assembly, m_params));
    m_params = std::move(present);
    return true;
}

} // namespace undoredo::impl
