#include "modelstore3d/EmbodimentUtils.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAssmComponent.h"

namespace embodiment::utils {

VariantMarking GetMarking(const IfComponent& component)
{
    const IfComponent* top = &component;
    if (const auto* instance = QueryInterface<IfAssmComponent>(&component))
        top = instance->GetSourceComponent();
    const D3Document* document = top ? GetDocument(*top) : nullptr;
    const EmbodimentsTree::Node* node =
        document ? document->GetEmbodiments().FindByComponent(*top) : nullptr;
    return node ? VariantMarking(node->marking) : VariantMarking();
}

} // namespace embodiment::utils
