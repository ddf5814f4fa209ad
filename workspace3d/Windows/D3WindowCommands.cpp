// The commands, command-UI updates and window messages a 3D window answers itself, bound once in
// its constructor, and the handlers' bodies.
#include "basekit/FunctionArgsWrapper.h"
#include "cmdengine/PrManager.h"
#include "cmdengine/PrTypes.h"
#include "diagkit/Assert.h"
#include "textbank/ResourceLoader.h"
#include "draw3d/GlShaders.h"
#include "uishell/FolderMonitor.h"
#include "uishell/HostCursor.h"
#include "uishell/NativeMessages.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Windows/D3PMA.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3Window.h"

#include <cstdint>

namespace {

using vexlor::functional::detail::make_function_args_wrapper_impl;

// The process that mirrors component instances: while it runs the document may not be closed or
// saved under another name.
constexpr unsigned mirrorInstancesProcess = 10673;

} // namespace

void D3Window::BindHandlers()
{
    const auto bind = [this](auto member) { return make_function_args_wrapper_impl(this, member); };
    m_messages[1501] = bind(&D3Window::OnShadersChanged);
    m_commands[CommandRange(8530)] = bind(&D3Window::CmZoomPrevNext);
    m_commands[CommandRange(8531)] = bind(&D3Window::CmZoomPrevNext);
    m_commands[CommandRange(63764, 63772)] = bind(&D3Window::OnChangeOrientation);
    m_commands[CommandRange(8966)] = bind(&D3Window::CmOrientNormalAndLevelOut);
    m_commands[CommandRange(5610)] = bind(&D3Window::CmVisualAreaSizeChanged);
    m_commands[CommandRange(62002)] = bind(&D3Window::CmEmbodymentParams);
    m_commands[CommandRange(62003)] = bind(&D3Window::CmEmbodymentNumbers);
    m_commands[CommandRange(62001)] = bind(&D3Window::CmNameInTreeFormat);
    m_commands[CommandRange(62324)] = bind(&D3Window::CmShowWarnings);
    m_commands[CommandRange(5654)] = bind(&D3Window::CmMainWindowLocationChanged);

    m_cmdUIs[CommandRange(7289)] = bind(&D3Window::OnUpdateFilePrintPerSheet);
    m_cmdUIs[CommandRange(8964)] = bind(&D3Window::OnUpdateCmdUI);
    m_cmdUIs[CommandRange(8966)] = bind(&D3Window::OnUpdateCmdUI);
    m_cmdUIs[CommandRange(8530)] = bind(&D3Window::OnUpdateZoomPrevNext);
    m_cmdUIs[CommandRange(8531)] = bind(&D3Window::OnUpdateZoomPrevNext);
    m_cmdUIs[CommandRange(57665)] = bind(&D3Window::OnUpdateAppExit);
    m_cmdUIs[CommandRange(3049)] = bind(&D3Window::OnUpdateAppExit);
    m_cmdUIs[CommandRange(3008)] = bind(&D3Window::OnUpdateAppExit);
    m_cmdUIs[CommandRange(57604)] = bind(&D3Window::OnUpdateSaveAs);
    m_cmdUIs[CommandRange(2599)] = bind(&D3Window::OnUpdateSaveAs);
    m_cmdUIs[CommandRange(2404)] = bind(&D3Window::OnUpdateAppExit);
    m_cmdUIs[CommandRange(2510)] = bind(&D3Window::OnUpdReloadSelfDocument);
    m_cmdUIs[CommandRange(7299)] = bind(&D3Window::OnUpdateSelPrintPreview);

    m_messages[1543] = bind(&D3Window::EvStopAllProcesses);
    m_messages[63757] = bind(&D3Window::OnD3RecordSetCursorMessage);
    m_messages[1634] = bind(&D3Window::OnMagellanEvent);
    m_messages[1596] = bind(&D3Window::OnGetDocumentMode);
    m_messages[1574] = bind(&D3Window::OnGetOptions);
    m_messages[1686] = bind(&D3Window::OnMpEvents);
    m_messages[63773] = bind(&D3Window::OnChangeUserOrientation);
}

bool D3Window::OnCmdMsg(CommandId id, ICmdUI* ui, std::optional<bool>* answer)
{
    const CommandId outer = m_updatingCommand;
    m_updatingCommand = id;
    const bool handled = ApGraphWindow::OnCmdMsg(id, ui, answer);
    m_updatingCommand = outer;
    return handled;
}

void D3Window::OnChangeOrientation(CommandId id)
{
    SetProjection(ProjectionIndex(int(id) - 63764), true, -1);
}

void D3Window::CmOrientNormalAndLevelOut()
{
    if (m_prManager)
        m_prManager->DispatchMessageToProcess(PrMessage::command, 8966, 0);
}

void D3Window::OnUpdateFilePrintPerSheet(ICmdUI* ui)
{
    if (ui)
        ui->SetVisible(false);
}

void D3Window::OnUpdateCmdUI(ICmdUI* ui)
{
    if (!VX_ASSERT_AS(ui, "(pCmdUI)"))
        return;
    ui->Enable(true);
    const CommandId id = m_updatingCommand;
    const bool runs = m_prManager && m_prManager->FirstThat([id](PrProcess* process, void*) {
        return process->GetId() == id;
    });
    ui->SetCheck(runs ? 1 : 0);
}

void D3Window::OnUpdateZoomPrevNext(ICmdUI* ui)
{
    if (ui)
        ui->Enable(m_updatingCommand == 8530 ? CanZoomPrev() : CanZoomNext());
}

void D3Window::OnUpdateAppExit(ICmdUI* ui)
{
    if (!ui)
        return;
    const PrProcess* process = GetActiveValidProcess();
    const bool mirroring = process && process->GetId() == mirrorInstancesProcess;
    ui->Enable(!mirroring);
    if (mirroring)
        ui->SetText(GetResourceLoader().GetString({}, TResId(std::string_view("IDS_MIRROR_INSTANCES"))));
}

void D3Window::OnUpdateSaveAs(ICmdUI* ui)
{
    OnUpdateAppExit(ui);
}

void D3Window::OnUpdReloadSelfDocument(ICmdUI* ui)
{
    if (ui)
        ui->Enable(true);
}

bool D3Window::IsExistSelected() const
{
    const IfD3SelectionManager* selection = QueryInterface<IfD3SelectionManager>(m_editor);
    CompTrObject<IfSomething> first;
    return selection && selection->GetFirstSelected(first, false) && first.obj;
}

void D3Window::OnUpdateSelPrintPreview(ICmdUI* ui)
{
    if (ui)
        ui->Enable(IsExistSelected());
}

long D3Window::EvStopAllProcesses(unsigned long, long)
{
    // The processes of each open document's main window stop.
    D3PMAIterator documents;
    while (D3PaintManager* paintManager = documents.NextD3PaintManager()) {
        auto* first = dynamic_cast<D3Window*>(paintManager->GetFirstWindow());
        if (first && first->GetPrManager())
            first->GetPrManager()->StopAllProcesses();
    }
    return 1;
}

long D3Window::OnGetDocumentMode(unsigned long, long answer)
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    if (answer && editor && editor->IsSketchMode(false))
        *reinterpret_cast<std::int32_t*>(answer) = 1000;
    return 0;
}

long D3Window::OnGetOptions(unsigned long, long answer)
{
    if (answer)
        *reinterpret_cast<std::uint32_t*>(answer) = GetCfgChooseColor3D(ChooseIndexLayered(1));
    return 1;
}

long D3Window::OnChangeUserOrientation(unsigned long, long number)
{
    SetProjection(ProjectionIndex(ProjectionIndex::esp_user, int(number)), true, -1);
    return 1;
}

long D3Window::OnD3RecordSetCursorMessage(unsigned long, long packed)
{
    const int x = std::int16_t(packed & 0xFFFF);
    const int y = std::int16_t((packed >> 16) & 0xFFFF);
    vexlor::SetCursorPos(x, y);
    GetCursor().SetPosition(x, y);
    return 1;
}

void D3Window::WatchShaders()
{
    const std::filesystem::path folder = vx::gl::GetShadersPath();
    if (folder.empty())
        return;
    auto monitor = std::make_unique<observer::FolderMonitor>(folder);
    // The call comes on the monitor's thread: it only sends the message the UI thread handles.
    if (monitor->Start([this] { vexlor::SendThreadSafeMessage(this, 1501, 0, 0); }))
        m_shaderMonitor = std::move(monitor);
}

int D3Window::OnShadersChanged(unsigned long, long)
{
    m_tool->ReloadShaders();
    RedrawView(0);
    return 1;
}
