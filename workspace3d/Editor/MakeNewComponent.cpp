#include "workspace3d/Editor/MakeNewComponent.h"

#include <memory>

#include "filedialogs/SelectFileName.h"
#include "modelctl3d/Instance.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentReading.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObject.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/IfD3Editor.h"

namespace {

// The file kinds of the save dialog: parts 3, assemblies 4.
int FileKindOf(SysDocumentType type)
{
    return type == SysDocumentType::dt_3DPart ? 3 : 4;
}

// One use of the document registered for the call.
class DocumentUse
{
public:
    explicit DocumentUse(D3Document& document) : m_document(document)
    {
        D3DocRegistrar::Get().Hold(document);
    }
    DocumentUse(const DocumentUse&) = delete;
    DocumentUse& operator=(const DocumentUse&) = delete;
    ~DocumentUse() { D3DocRegistrar::Get().Release(m_document, true); }

private:
    D3Document& m_document;
};

} // namespace

SPtr<IfAssmComponent> MakeNewSaveComponent(IfComponent& parent, const MbPlacement3D& placement,
                                           SysDocumentType type,
                                           const MakeComponentDescription& description)
{
    const bool ownFile = (description.flags & MakeComponentDescription::noFile) == 0;
    std::wstring fileName(description.fileName.view());
    if (ownFile && ((description.flags & MakeComponentDescription::askFileName) != 0 ||
                    fileName.empty())) {
        opensave::SelectFileRequest request;
        request.mode = opensave::DialogMode::save;
        request.fileKind = FileKindOf(type);
        if (!opensave::SelectFileName(fileName, request))
            fileName.clear();
    }
    if (ownFile && fileName.empty())
        return nullptr;

    D3Document* document = ownFile ? FindOpenD3Document(fileName.c_str()) : nullptr;
    std::unique_ptr<DocumentUse> use;
    if (document) {
        use = std::make_unique<DocumentUse>(*document);
    } else {
        if (!IsD3DocumentType(type))
            return nullptr;
        document = D3Document::Create(type).release();
        if (!document)
            return nullptr;
        use = std::make_unique<DocumentUse>(*document);
        if (ownFile && !d3doc::utils::Save(document, fileName.c_str(), 1, 0, true))
            return nullptr;
        document->SetFileName(fileName);
    }

    const SPtr<PartObject> instance =
        controller::instance::Create(parent, *document, {}, placement);
    auto* assm =
        instance ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()))
                 : nullptr;
    if (!assm || controller::RunLocked(controller::instance::Add(parent, *assm)) != 1)
        return nullptr;
    return SPtr<IfAssmComponent>(assm);
}

SPtr<IfAssmComponent> MakeNewComponent(IfD3Editor& editor, IfComponent& parent,
                                       SysDocumentType type,
                                       const MakeComponentDescription& description)
{
    const std::unique_ptr<ISequencingOfActions> change = editor.BeginChange();
    return MakeNewSaveComponent(parent, MbPlacement3D(), type, description);
}
