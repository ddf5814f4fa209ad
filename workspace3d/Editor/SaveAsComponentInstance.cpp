#include "workspace3d/Editor/SaveAsComponentInstance.h"

#include <memory>

#include "diagkit/Assert.h"
#include "filedialogs/DocumentExtensions.h"
#include "filedialogs/MenuCommand.h"
#include "history3d/IManager.h"
#include "modelctl3d/DeleteHistory.h"
#include "modelctl3d/Instance.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/D3DocumentConverter.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAssmComponent.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Dialogs/Utils.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/IfD3AssemblyEditor.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

namespace {

// The loaded source is what its file holds: it was saved and is unchanged since.
bool IsSourceAsItsFile(const D3Document& source)
{
    return !source.GetFileName().empty() && !source.IsChanged();
}

std::unique_ptr<D3Document> DocumentToSave(const D3Document& source, SysDocumentType type)
{
    if (type != source.GetDocumentType() || !IsSourceAsItsFile(source))
        return D3DocumentConverter(source).ConvertDocumentToRelatedType(type);
    return d3doc::file::Read(source.GetFileName()).document;
}

} // namespace

void SaveAsComponentInstance(IfD3Editor& editor, IfAssmComponent& instance,
                             const wchar_t* saveFileName)
{
    VX_ASSERT_AS(instance.GetSourceComponent(), "(!instanceToSave.IsDummy())");
    const IfComponent* edit = editor.GetEditComponent(false);
    const IfComponent* owner =
        instance.GetComponent() ? instance.GetComponent()->GetOwnerComponent() : nullptr;
    VX_ASSERT_AS(edit && owner && edit->IsSame(*owner),
                 "(d3Editor.GetEditComponent(false).IsSame(instanceToSave.GetComponentOwner()))");
    if (!VX_ASSERT_AS(saveFileName != nullptr, "(saveFileName != nullptr)"))
        return;
    if (!editor.QueryInterfaceCast(IfD3AssemblyEditor::InterfaceId))
        return;
    const D3Document* source = GetSourceDocument(instance);
    if (!source)
        return;
    // A visual editor forgets what it keeps (its selection among them) before the source goes.
    if (editor.QueryInterfaceCast(IfD3VisualEditor::InterfaceId))
        if (auto* documentEditor = dynamic_cast<D3DocumentEditor*>(&editor))
            documentEditor->ClearEnvironment(nullptr);

    const SysDocumentType type = StringToDocType(IOSFindFileExtention(saveFileName, true));
    if (!VX_ASSERT_AS(IsD3DocumentType(type),
                      "(saveDocType == SysDocumentType::dt_3DAssembly || saveDocType == "
                      "SysDocumentType::dt_3DAssemblyTech || saveDocType == "
                      "SysDocumentType::dt_3DPart)"))
        return;
    std::unique_ptr<D3Document> toSave = DocumentToSave(*source, type);
    if (!toSave || !IsD3DocumentType(toSave->GetDocumentType()))
        return;
    D3AssemblyEditor* raw = CreateD3DocEditor(toSave.get());
    if (!raw)
        return;
    toSave.release();
    const SPtr<D3AssemblyEditor> saver = SPtr<D3AssemblyEditor>::Adopt(raw);
    // Saved as a part without history, when the user chose that command and accepts the options.
    if (type == SysDocumentType::dt_3DPart &&
        opensave::GetMenuCommand() == opensave::saveWithoutHistoryCommand &&
        dialogs::utils::SetSaveAsDetailOptions(true))
        controller::RunLocked(controller::feature::DeleteHistory(*saver->GetD3EditDocument()));
    if (!saver->LtSaveDocument(saveFileName, 0, 0, SaveDocumentVersion::current))
        return;
    {
        const std::unique_ptr<ISequencingOfActions> change = editor.BeginChange();
        controller::RunLocked(
            controller::instance::ChangeSourceDoc(instance, *saver->GetD3Document(), {}));
        editor.GetUndoRedoMng()->ClearHistory();
    }
}
