#include "modelstore3d/DocumentUtils.h"

#include "modelstore3d/D3Document.h"

MbPath GetEmbodymentPath(const IfComponent& component)
{
    const D3Document* document = GetDocument(component);
    if (!document)
        return {};
    const EmbodimentsTree::Node* node = document->GetEmbodiments().FindByComponent(component);
    return node ? document->GetEmbodiments().GetPath(*node) : MbPath{};
}

namespace document::utils {

bool WantsHandleChanges(const D3Document* document, const model::DescriptionSet& models)
{
    return document && models.count(&document->GetModel()) != 0;
}

} // namespace document::utils
