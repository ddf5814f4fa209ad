#include "modelstore3d/EmbodimentUtils.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAssmComponent.h"

namespace embodiment::utils {

namespace {

// The embodiment the component shows, with its document; null when none holds it.
const EmbodimentsTree::Node* ShownNode(const IfComponent& component, const D3Document*& document)
{
    const IfComponent* top = &component;
    if (const auto* instance = QueryInterface<IfAssmComponent>(&component))
        top = instance->GetSourceComponent();
    document = top ? GetDocument(*top) : nullptr;
    return document ? document->GetEmbodiments().FindByComponent(*top) : nullptr;
}

} // namespace

VariantMarking GetMarking(const IfComponent& component)
{
    const D3Document* document = nullptr;
    const EmbodimentsTree::Node* node = ShownNode(component, document);
    return node ? VariantMarking(node->marking) : VariantMarking();
}

const EmbodimentsTree* GetEmbodimentsTree(const IfComponent& component, MbPath* shown)
{
    const D3Document* document = nullptr;
    const EmbodimentsTree::Node* node = ShownNode(component, document);
    if (!node)
        return nullptr;
    if (shown)
        *shown = document->GetEmbodiments().GetPath(*node);
    return &document->GetEmbodiments();
}

} // namespace embodiment::utils

namespace {

EmbodimentsTree::Node* OwnNode(const IfComponent* component)
{
    D3Document* document = component ? GetDocument(*component) : nullptr;
    const EmbodimentsTree::Node* node =
        document ? document->GetEmbodiments().FindByComponent(*component) : nullptr;
    return node ? document->GetEmbodiments().FindMutable(document->GetEmbodiments().GetPath(*node))
                : nullptr;
}

} // namespace

bool IsMixDataFromParent(const IfComponent* component)
{
    const EmbodimentsTree::Node* node = OwnNode(component);
    return node && node->mixDataFromParent;
}

bool SetMixDataFromParent(IfComponent* component, bool mix)
{
    EmbodimentsTree::Node* node = OwnNode(component);
    if (!node)
        return false;
    node->mixDataFromParent = mix;
    return true;
}

namespace embodiment::utils {

std::uint64_t GetVariantStamp(const IfComponent& component)
{
    const EmbodimentsTree::Node* node = OwnNode(&component);
    return node ? node->updateStamp : 0;
}

bool UpdateVariant(const IfComponent& component)
{
    EmbodimentsTree::Node* node = OwnNode(&component);
    if (!node)
        return false;
    ++node->updateStamp;
    return true;
}

bool HoldsNoInPlaceEdit(const IfComponent& component)
{
    if (!OwnNode(&component))
        return false;
    for (std::size_t i = 0; i < component.GetSubComponentCount(); ++i) {
        const auto* instance = QueryInterface<IfAssmComponent>(component.GetSubComponent(i));
        if (instance && instance->GetInPlaceFlag())
            return false;
    }
    return true;
}

} // namespace embodiment::utils
