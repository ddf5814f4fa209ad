#include "workspace3d/Editor/ConvertD3Document.h"

#include "basekit/SPtr.h"
#include "modelctl3d/DeleteHistory.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/D3DocumentConverter.h"
#include "prefstore/DocInfoOpt.h"
#include "workspace3d/Dialogs/Utils.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

namespace {

// A new source stays new after its conversion is saved (only when asked, and when documents
// keep that information).
bool CountsAsNew(const D3Document& document, bool keepNew)
{
    const VexlorDocInfo* info = document.GetDocInfo();
    return keepNew && GetDocInfoOpt().enabled && info && info->IsNew();
}

} // namespace

D3AssemblyEditor* ConvertD3DocumentToOtherType(D3Document& document, const wchar_t* fileName,
                                               SysDocumentType type, bool keepNew, bool)
{
    if (type == document.GetDocumentType())
        return nullptr;
    const bool toPart = type == SysDocumentType::dt_3DPart;
    if (toPart && !dialogs::utils::SetSaveAsDetailOptions(true))
        return nullptr;
    const bool wasNew = CountsAsNew(document, keepNew);
    D3DocumentConverter converter(document);
    std::unique_ptr<D3Document> converted =
        toPart ? converter.ConvertCurrentEmbodiment(type) : converter.ConvertDocument(type);
    if (!converted || !IsD3DocumentType(converted->GetDocumentType()))
        return nullptr;
    D3AssemblyEditor* editor = CreateD3DocEditor(converted.get());
    if (!editor)
        return nullptr;
    D3Document& made = *converted.release();
    const SPtr<IfComponent> top = SPtr<IfComponent>::Adopt(made.GetTopComponent(true));
    if (toPart)
        controller::RunLocked(controller::feature::DeleteHistory(made));
    if (wasNew)
        document.GetDocInfo()->SetNew(true);
    editor->LtSaveDocument(fileName, 0, !keepNew, SaveDocumentVersion::current);
    return editor;
}
