// Edit requests of a 3D window: the window edits nothing itself; it asks the document's main
// process to start the object's edit command.
#include "cmdengine/PrManager.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Utilities/TypeData3D.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3PrManager.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/EditLocatorData.h"
#include "workspace3d/Windows/ObjectForEdit.h"

namespace {

constexpr unsigned editEvent = 8;

} // namespace

PrProcess* D3Window::GetMainProcess() const
{
    return m_prManager ? m_prManager->FirstThat([](PrProcess* process, void*) {
        return process->GetId() == D3PrManager::mainProcessId;
    })
                       : nullptr;
}

bool SendEditEventToMainProcess(PrProcess* main, unsigned command,
                                const CompTrObject<IfSomething>& object,
                                std::vector<std::unique_ptr<BaseLocatorData>> extra)
{
    if (!main)
        return false;
    LcLocData data(1, 3);
    data.command = command;
    data.object = SPtr<IfSomething>(object.obj);
    data.component = SPtr<IfSomething>(object.component);
    for (std::unique_ptr<BaseLocatorData>& record : extra)
        data.AddData(std::move(record));
    return main->ReceiveEvent(editEvent, &data);
}

void D3Window::SendEditObjectCommand(CompTrObject<IfSomething> object, int editType,
                                     int instanceType)
{
    if (!object.obj || !object.component)
        return;
    std::vector<std::unique_ptr<BaseLocatorData>> extra;
    extra.push_back(std::make_unique<EditTypeLocatorData>(editType));
    extra.push_back(std::make_unique<EditInstanceTypeLocatorData>(instanceType));
    const unsigned command = GetEditCommandOfType3D(object);
    PrProcess* main = GetMainProcess();
    if (!SendEditEventToMainProcess(main, command, object, std::move(extra)))
        return;
    if (PrProcess* upper = m_prManager ? m_prManager->GetUpperDefaultProcess() : nullptr)
        upper->JumpProcessor(0);
    if (PrManager* mainManager = main->GetPrManager())
        mainManager->SetTopMessageText();
}

void D3Window::EditObject(CompTrObject<IfSomething>& object, int editType, int instanceType)
{
    object = GetObjectForEdit(m_editor, object, editType != 2);
    if (!object.obj || !object.component)
        return;
    m_editor->GetPaintManager().AddRequestToRefreshTrees();
    SendEditObjectCommand(object, editType, instanceType);
}

void D3Window::ForciblyEditObject(CompTrObject<IfSomething>& object)
{
    object = GetObjectForEdit(m_editor, object, true);
    if (!object.obj || !object.component)
        return;
    // The running command gives way; the object is then seen in the edit component.
    if (ActiveProcessIsValid() && StopCurrentOperation())
        object.editComponent = EditComponent();
    if (IfD3SelectionManager* selection = QueryInterface<IfD3SelectionManager>(m_editor)) {
        selection->UnselectAll(true);
        selection->Select(&object, true);
    }
    SendEditObjectCommand(object, 0, 1);
}

bool D3Window::StopCurrentOperation()
{
    PrProcess* active = m_prManager ? m_prManager->GetActiveProcess() : nullptr;
    return active && m_prManager->StopProcess(*active);
}
