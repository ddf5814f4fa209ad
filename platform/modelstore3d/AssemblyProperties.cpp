#include "modelstore3d/AssemblyProperties.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfD3Assembly.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

// The information object linked to the object of that name and type of the document's top part
// (the empty name and otype::Unknown: to the top component itself); 0 for none.
UniqueMetaObjectKey FindLinked(D3Document& document, const MbName& name, unsigned objType)
{
    for (const MetaGeometryLink& link : document.GetProductGeometryObjects().GetLinks())
        if (link.path.IsEmpty() && link.name == name && link.objType == objType &&
            document.GetProductData().Find(link.key))
            return link.key;
    return 0;
}

} // namespace

namespace assembly::utils {

std::size_t UpdatePartsPropertiesBySources(IfD3Assembly& assembly, bool markChanged)
{
    IfComponent* component = assembly.GetAssemblyComponent();
    D3Document* document = component ? GetDocument(*component) : nullptr;
    const PartRebuildResult* part = component ? component->ReturnPartRebuildResult() : nullptr;
    if (!document || !part)
        return 0;
    std::size_t written = 0;
    for (const SPtr<PartObject>& object : part->GetObjects())
        written += UpdatePartPropertiesBySource(*document, *object);
    if (markChanged && written != 0)
        document->SetChanged(true);
    return written;
}

std::size_t UpdatePartPropertiesBySource(D3Document& document, const PartObject& object)
{
    const auto* instance = QueryInterface<IfAssmComponent>(static_cast<const IfFeature*>(&object));
    const IfComponent* sourceTop = instance ? instance->GetSourceComponent() : nullptr;
    D3Document* sourceDocument = sourceTop ? GetDocument(*sourceTop) : nullptr;
    if (!sourceDocument)
        return 0;
    const UniqueMetaObjectKey target = FindLinked(document, object.GetId(), object.GetObjType());
    const UniqueMetaObjectKey source = FindLinked(*sourceDocument, MbName{}, otype::Unknown);
    if (!target || !source)
        return 0;
    IfMetaProductData& data = document.GetProductData();
    std::size_t written = 0;
    // A copy: writing into the assembly's data may be writing into the source's own.
    const auto properties = sourceDocument->GetProductData().Find(source)->properties;
    for (const auto& [name, value] : properties) {
        const auto& own = data.Find(target)->properties;
        const auto found = own.find(name);
        if (found != own.end() && found->second == value)
            continue;
        data.SetProperty(target, name, value);
        ++written;
    }
    return written;
}

} // namespace assembly::utils
