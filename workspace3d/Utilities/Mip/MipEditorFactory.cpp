#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/ShellThread.h"
#include "workspace3d/Utilities/Mip/BodyMipEditor.h"
#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"
#include "workspace3d/Utilities/Mip/InstanceMipEditor.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"
#include "workspace3d/Utilities/Mip/RevealedInfObjectMipEditor.h"
#include "workspace3d/Utilities/Mip/UserInfObjectMipEditor.h"

namespace {

// The closed body a body wrapper names; noShellThread for anything else.
unsigned BodyIdOf(const IfSomething* object)
{
    const auto* wrapper = QueryInterface<IfShellThreadWrapper>(object);
    const auto* thread = dynamic_cast<const ShellThread*>(wrapper);
    if (!thread || thread->GetShellThreadId() == noShellThread ||
        thread->GetType() != ShellThreadType::body || !thread->GetSolid())
        return noShellThread;
    return thread->GetShellThreadId();
}

std::shared_ptr<MipEditor> Variant(D3Document& document, const MipEditor::PartData& partData)
{
    // An information object the product data of the edit component's document reveals.
    const IfSomething* obj = partData.partObj.obj;
    IfComponent* edit = partData.partObj.editComponent;
    if (const D3Document* owner = edit && partData.partKey != 0 ? GetDocument(*edit) : nullptr;
        owner && meta_data::IsRevealedInfObj(owner->GetProductData(), partData.partKey))
        return std::make_shared<RevealedInfObjectMipEditor>(document, partData);
    // A user information object of the product data: a key without an object, or one of the
    // aggregator's group objects.
    if (partData.partKey != 0 && partData.partObj.editComponent &&
        (partData.partObj.IsEmpty() ||
         document.GetProductDataAggregator().GetGroupProductData().Find(partData.partKey)))
        return std::make_shared<UserInfObjectMipEditor>(document, partData);
    if (!obj)
        return nullptr;
    // An embodiment: the top component of one of a document's embodiments.
    const auto* component = QueryInterface<IfComponent>(obj);
    if (component && !component->GetOwnerComponent() && !QueryInterface<IfAssmComponent>(obj))
        return std::make_shared<EmbodimentMipEditor>(document, partData);
    if (QueryInterface<IfAssmComponent>(obj))
        return std::make_shared<InstanceMipEditor>(document, partData);
    if (const unsigned body = BodyIdOf(obj); body != noShellThread)
        return std::make_shared<BodyMipEditor>(document, partData, body);
    return nullptr;
}

} // namespace

std::shared_ptr<MipEditor> MipEditorFactory::Create(D3Document& document, IfD3Editor* editor,
                                                    const MipEditor::PartData& partData)
{
    std::shared_ptr<MipEditor> result = Variant(document, partData);
    if (result && !result->Init(editor))
        result.reset();
    return result;
}
