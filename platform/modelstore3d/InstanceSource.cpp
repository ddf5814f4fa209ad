#include "modelstore3d/InstanceSource.h"

#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3Document.h"

namespace instance::utils {

model::instance::Source MakeHeldSource(D3Document& document, const MbPath& embodimentPath)
{
    IfComponent* top = document.GetTopComponent(false, embodimentPath);
    if (!top)
        return {nullptr, nullptr, document.GetFileName(), embodimentPath};
    D3DocRegistrar::Get().Hold(document);
    std::shared_ptr<void> hold(static_cast<void*>(&document), [](void* held) {
        D3DocRegistrar::Get().Release(*static_cast<D3Document*>(held), true);
    });
    return {std::move(hold), SPtr<IfComponent>(top), document.GetFileName(), embodimentPath};
}

} // namespace instance::utils
