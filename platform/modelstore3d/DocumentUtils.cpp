#include "modelstore3d/DocumentUtils.h"

#include "modelstore3d/D3Document.h"

#include <set>

#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/ObjectKinds.h"

namespace {

// A link with the empty name stands for the component at its path itself.
bool GeometryExists(IfComponent* top, const MetaGeometryLink& link)
{
    const IfComponent* component = FindComponentByPath(top, link.path);
    if (component && link.name.IsEmpty())
        return true;
    return component &&
           component->FindObject(link.name, link.objType, link.objType != otype::Unknown, false);
}

} // namespace

MbPath GetEmbodymentPath(const IfComponent& component)
{
    const D3Document* document = GetDocument(component);
    if (!document)
        return {};
    const EmbodimentsTree::Node* node = document->GetEmbodiments().FindByComponent(component);
    return node ? document->GetEmbodiments().GetPath(*node) : MbPath{};
}

bool CheckProdPartForWrite(UniqueMetaObjectKey key, const VexlorDocument* document)
{
    return document && document->GetProductData().Find(key) != nullptr;
}

namespace document::utils {

bool WantsHandleChanges(const D3Document* document, const model::DescriptionSet& models)
{
    return document && models.count(&document->GetModel()) != 0;
}

void RemoveMetaDataWithLostGeometry(D3Document* document)
{
    if (!document)
        return;
    IfComponent* top = document->GetTopComponent(false);
    IProductGeometryObjects3D& geometry = document->GetProductGeometryObjects();
    std::set<UniqueMetaObjectKey> linked;
    for (const MetaGeometryLink& link : geometry.GetLinks())
        linked.insert(link.key);
    geometry.Drop([top](const MetaGeometryLink& link) { return !GeometryExists(top, link); });
    for (const MetaGeometryLink& link : geometry.GetLinks())
        linked.erase(link.key);
    document->GetProductDataAggregator().RemoveProductParts(linked);
}

} // namespace document::utils
