#include "workspace3d/Utilities/EditorDocumentNames.h"

#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

namespace {

void AddName(MdDocumentOwnerNames& names, const D3Document* document)
{
    if (document && !document->GetFileName().empty())
        names.insert(document->GetFileName());
}

} // namespace

void CollectEditorDocumentNames(const IfD3VisualEditor& editor, MdDocumentOwnerNames& names)
{
    const auto* documentEditor = QueryInterface<IfD3Editor>(&editor);
    if (!documentEditor)
        return;
    AddName(names, documentEditor->GetD3Document());
    if (documentEditor->GetD3EditDocument() != documentEditor->GetD3Document())
        AddName(names, documentEditor->GetD3EditDocument());
}
