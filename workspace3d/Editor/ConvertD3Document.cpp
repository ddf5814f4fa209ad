#include "workspace3d/Editor/ConvertD3Document.h"

#include "modelstore3d/D3Document.h"
#include "modelstore3d/D3DocumentConverter.h"
#include "workspace3d/Dialogs/Utils.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

D3AssemblyEditor* ConvertD3DocumentToOtherType(D3Document& document, const wchar_t* fileName,
                                               SysDocumentType type, bool keepNew, bool)
{
    if (type == document.GetDocumentType())
        return nullptr;
    const bool toPart = type == SysDocumentType::dt_3DPart;
    if (toPart && !dialogs::utils::SetSaveAsDetailOptions(true))
        return nullptr;
    D3DocumentConverter converter(document);
    std::unique_ptr<D3Document> converted =
        toPart ? converter.ConvertCurrentEmbodiment(type) : converter.ConvertDocument(type);
    if (!converted || !IsD3DocumentType(converted->GetDocumentType()))
        return nullptr;
    D3AssemblyEditor* editor = CreateD3DocEditor(converted.get());
    if (!editor)
        return nullptr;
    converted.release();
    editor->LtSaveDocument(fileName, 0, !keepNew, SaveDocumentVersion::current);
    return editor;
}
