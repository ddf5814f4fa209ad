#include "workspace3d/Editor/DimensionsRegimeRestorer.h"

#include "cmdengine/PrManager.h"
#include "modelstore3d/SelectedObjectDimensions.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

namespace {

bool IsShownForEditComponent(const IfD3VisualEditor& editor)
{
    const auto* documentEditor = QueryInterface<IfD3Editor>(&editor);
    const IfComponent* edit = documentEditor ? documentEditor->GetEditComponent(false) : nullptr;
    return edit && IsShowDimensionsForSelectObject(*edit);
}

void Broadcast(const IfD3VisualEditor& editor, unsigned message)
{
    if (PrManager* processes = editor.GetProcessManager())
        processes->BroadcastDispatchMessageToProcess(message, 0, 0);
}

} // namespace

DimensionsRegimeRestorerImpl::DimensionsRegimeRestorerImpl(IfD3VisualEditor& editor)
    : m_editor(editor), m_shown(IsShownForEditComponent(editor))
{
    Broadcast(m_editor, suspendMessage);
}

DimensionsRegimeRestorerImpl::~DimensionsRegimeRestorerImpl()
{
    if (m_shown)
        Broadcast(m_editor, restoreMessage);
}
