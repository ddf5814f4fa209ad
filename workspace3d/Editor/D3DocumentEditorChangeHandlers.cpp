#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/TextViewTechnicalDemand3D.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyExcludeFeatures& change)
{
    ClearEnvironment(change.component);
    return {};
}

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyRenameDocument& change)
{
    if (change.document != GetD3Document())
        return {};
    VexDocEditorRegistrar::Instance().Remove(*change.document);
    return CreateActionOnDestoy([editor = SPtr<D3DocumentEditor>(this)] {
        VexDocEditorRegistrar::Instance().Add(*editor->GetD3Document(), *editor);
    });
}

std::unique_ptr<ISequencingOfActions>
D3DocumentEditor::BeginChanged(const model::D3NotifyChangeProperties& change)
{
    return CreateActionOnDestoy(
        [editor = SPtr<D3DocumentEditor>(this), object = SPtr<IfSomething>(change.object)] {
            if (const TeBaseText* text = GetTextViewTechnicalDemand3D(object.get()))
                editor->UpdateBaseTDem(*text, false);
        });
}
