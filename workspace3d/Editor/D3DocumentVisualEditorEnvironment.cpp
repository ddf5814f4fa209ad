// Clearing the editor's environment and passing on model changes.
#include "cmdengine/PrManager.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Editor/IObjPicker.h"
#include "workspace3d/Windows/D3PMA.h"

namespace {

constexpr unsigned environmentCleared = 10899;

} // namespace

void D3DocumentVisualEditor::ClearEnvironment(const IfComponent* component)
{
    if (component) {
        D3PMA::ClearEnvironment(*component);
    } else {
        SetCurrentPlanarObject(nullptr, false);
        ClearHightlight();
        Redraw(0);
        for (const std::unique_ptr<D3PartChooseGroup>& group : m_chooseGroups) {
            group->Flush();
            group->DeleteShellThreads();
        }
        Redraw(2);
        if (!ActiveProcessIsValid()) {
            m_tmpObjects->Flush();
            m_chooseTmpObjects->Flush();
        }
        UnselectAll(true);
    }
    if (PrManager* processes = GetProcessManager())
        processes->BroadcastDispatchMessageToProcess(environmentCleared, 0, 0);
}

void D3DocumentVisualEditor::ModelChanged(const IfComponent* component, bool syncTrees,
                                          bool clearCache)
{
    if (!component)
        component = GetEditComponent(false);
    Redraw(0);
    if (IObjPicker* picker = m_objPicker.Get(); picker && !IsSketchMode(false))
        picker->ClearHits();
    if (component)
        D3PMA::ModelChanged(*component, syncTrees, clearCache);
}
