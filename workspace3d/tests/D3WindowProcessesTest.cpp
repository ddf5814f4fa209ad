// What runs in a document's windows, as the windows, the paint manager and the editor see it: a
// part with its visual editor, two 3D windows and a view of another kind, one process manager.
#include "EditorFixture.h"

#include "partmodel3d/IApFindObject.h"
#include "partmodel3d/IfPainter3D.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Windows/D3PMA.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3PrManager.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/ProcessIds.h"

namespace {

// A command that finds objects, with the key of its selection parameters.
class FindProcess final : public PrProcess, public IApFindObject
{
public:
    FindProcess(PrManager* manager, unsigned id, unsigned param = selection::anyParam)
        : PrProcess(manager, id), m_param(param)
    {
    }
    void GroupObjFilter(std::vector<CompTrObject<IfSomething>>&, SelectionFlags) const override {}
    HitPickParams GetHitPickParams() const override { return {}; }
    std::uint64_t GetSelParamsId() const override
    {
        return selection::MakeSelParamsId(GetId(), m_param);
    }
    void ModelChanged() override { ++modelChanges; }
    bool OnWndMsg(unsigned message, unsigned long, long, long*) override
    {
        messages.push_back(message);
        return false;
    }

    int modelChanges = 0;
    std::vector<unsigned> messages;

private:
    unsigned m_param;
};

class D3WindowProcessesTest : public ::testing::Test
{
protected:
    D3WindowProcessesTest()
    {
        for (D3Window* window : {&m_first, &m_second}) {
            window->SetD3Editor(m_editor.get());
            window->SetPrManager(&m_processes);
            m_paint.AddView(*window);
        }
        m_paint.AddView(m_other);
        m_processes.OpenView(1, &m_first);
        m_processes.OpenView(2, &m_second);
        m_processes.OpenView(3, &m_other);
        m_processes.SetDefaultProcess(&m_idle);
    }
    ~D3WindowProcessesTest() override
    {
        m_processes.StopAll();
        for (D3Window* window : {&m_first, &m_second}) {
            m_paint.RemoveView(*window);
            window->SetD3Editor(nullptr);
        }
        m_paint.RemoveView(m_other);
    }

    PrProcess& Start(unsigned id)
    {
        auto process = std::make_unique<FindProcess>(&m_processes, id);
        PrProcess& started = *process;
        EXPECT_TRUE(m_processes.Run(std::move(process)));
        return started;
    }

    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    D3PaintManager m_paint;
    SPtr<D3DocumentVisualEditor> m_editor =
        SPtr<D3DocumentVisualEditor>(new D3DocumentVisualEditor(m_paint, *m_document, true));
    D3PrManager m_processes;
    FindProcess m_idle{&m_processes, D3PrManager::defaultProcessId};
    D3Window m_first{200, 150};
    D3Window m_second{200, 150};
    ItChildClient m_other{200, 150};
};

} // namespace

TEST(ProcessIds, ClassesOfCommandIds)
{
    struct Row
    {
        unsigned id;
        bool service;
        bool active;
        bool transparent;
    };
    const Row rows[] = {
        {0, false, false, false},      {2411, true, false, true},    {5771, false, false, false},
        {5772, true, false, false},    {6047, true, false, false},   {6048, false, false, false},
        {9435, true, true, false},     {9436, true, false, false},   {10376, false, false, false},
        {10377, false, true, false},   {10705, false, true, false},  {62338, false, true, true},
        {62341, false, true, true},    {62342, false, false, false}, {63699, false, false, false},
        {63999, false, true, false},   {57636, false, false, false}, {10790, false, false, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsServiceProcessId(row.id), row.service) << row.id;
        EXPECT_EQ(IsHostProcessCommandId(row.id), row.service) << row.id;
        EXPECT_EQ(IsActiveProcessCommandId(row.id), row.active) << row.id;
        EXPECT_EQ(IsTransparentProcessId(row.id), row.transparent) << row.id;
    }
}

TEST_F(D3WindowProcessesTest, ActiveProcessQueriesLookThroughTransparentProcesses)
{
    struct Case
    {
        std::vector<unsigned> stack;
        bool active;
        bool valid;
        unsigned validId; // 0: none
        unsigned selectionId;
    };
    const Case cases[] = {
        {{}, false, false, 0, D3PrManager::defaultProcessId},
        {{11801}, false, false, 11801, D3PrManager::defaultProcessId},
        {{11801, 10400}, true, true, 10400, 10400},
        {{11801, 10400, 2411}, true, true, 10400, 10400},  // a view command over a command
        {{11801, 2411}, true, false, 0, 2411},              // ... over no command
        {{2411}, true, false, 2411, 2411},                  // alone it is its own answer
        {{11801, 62338}, true, false, 0, D3PrManager::defaultProcessId},
    };
    for (const Case& c : cases) {
        m_processes.StopAll();
        for (unsigned id : c.stack)
            Start(id);
        SCOPED_TRACE(c.stack.size());
        EXPECT_EQ(m_first.IsActiveProcess(), c.active);
        EXPECT_EQ(m_first.ActiveProcessIsValid(), c.valid);
        const PrProcess* valid = m_first.GetActiveValidProcess();
        EXPECT_EQ(valid ? valid->GetId() : 0u, c.validId);
        ASSERT_NE(m_first.GetActiveSelectionProc(), nullptr);
        EXPECT_EQ(m_first.GetActiveSelectionProc()->GetId(), c.selectionId);
    }
    D3Window alone(10, 10);
    EXPECT_FALSE(alone.ActiveProcessIsValid());
    EXPECT_EQ(alone.GetActiveSelectionProc(), nullptr);
}

TEST_F(D3WindowProcessesTest, TheActiveViewIsTheProcessManagersCurrentView)
{
    EXPECT_EQ(m_paint.GetActiveView(), &m_first);
    EXPECT_EQ(m_editor->GetProcessManager(), &m_processes);
    m_processes.SetCurrentView(2);
    EXPECT_EQ(m_paint.GetActiveView(), &m_second);
    m_processes.SetCurrentView(3);
    EXPECT_EQ(m_paint.GetActiveView(), nullptr) << "a view of another kind";
    EXPECT_EQ(m_editor->GetProcessManager(), nullptr);
    EXPECT_EQ(m_editor->GetApGraphWindow(), &m_first);
    EXPECT_EQ(m_editor->GetPrManager(), &m_processes);

    m_first.SetPrManager(nullptr);
    EXPECT_EQ(m_paint.GetActiveView(), nullptr) << "the first window has no process manager";
}

TEST_F(D3WindowProcessesTest, SelectionParamsAreTheRunningFindCommands)
{
    selection::ProcSelectionParams command, idle;
    command.m_pieceMode = chain::AutoCollectPieceMode(0);
    idle.m_pieceMode = chain::AutoCollectPieceMode(2);
    for (selection::ProcSelectionParams* p : {&command, &idle})
        p->m_options[selection::anyParam] =
            BitFlags<selection::Param>(std::uint64_t{1} << selection::PieceMode);
    selection::AddDefaultSelectionParams({{10401, command}, {D3PrManager::defaultProcessId, idle}});
    SPtr<D3DocumentVisualEditor> editor(new D3DocumentVisualEditor(m_paint, *m_document, true));
    m_paint.SetD3Editor(m_editor.get());

    EXPECT_EQ(int(editor->GetActiveSelectionParams().GetPieceMode()), 2) << "the default process";
    Start(11801);
    Start(10401);
    EXPECT_EQ(int(editor->GetActiveSelectionParams().GetPieceMode()), 0);
    m_processes.SetCurrentView(3);
    EXPECT_EQ(int(editor->GetActiveSelectionParams().GetPieceMode()), 1)
        << "without an active view: the parameters of no command";
}

TEST_F(D3WindowProcessesTest, ModelChangesReachTheProcessesOfTheActiveView)
{
    auto& command = static_cast<FindProcess&>(Start(10400));
    m_paint.SetD3Editor(m_editor.get());
    D3PMA::ModelChanged(*m_editor->GetTopComponent(false), false, false);
    EXPECT_EQ(command.modelChanges, 1);
    EXPECT_EQ(m_idle.modelChanges, 1);
}

TEST_F(D3WindowProcessesTest, StoppingAViewsProcessesKeepsTheMainAndViewProcesses)
{
    Start(11801);
    Start(3219);
    Start(10400);
    m_processes.StopAllProcesses();
    ASSERT_EQ(m_processes.GetCount(), 2u);
    EXPECT_EQ(m_processes.GetActiveProcess()->GetId(), 3219u);
}

TEST_F(D3WindowProcessesTest, ClearingTheEnvironmentKeepsTemporariesWhileACommandRuns)
{
    SPtr<IfComponent> top(m_editor->GetTopComponent(false));
    SPtr<IfSomething> plane(top->GetDefaultObject(0));
    const CompTrObject<IfPainter3D> temporary(QueryInterface<IfPainter3D>(plane.get()), top.get(),
                                              top.get());
    ASSERT_NE(temporary.obj, nullptr);
    for (bool running : {true, false}) {
        m_processes.StopAll();
        auto& command = static_cast<FindProcess&>(Start(running ? 10400 : 11801));
        m_editor->AddTmpObj(temporary);
        m_editor->Hightlight(&temporary);
        m_editor->ClearEnvironment(nullptr);
        EXPECT_TRUE(m_editor->GetHighlighted().empty());
        EXPECT_EQ(m_editor->GetTmpObjCount(), running ? 1u : 0u);
        EXPECT_EQ(command.messages, std::vector<unsigned>{10899});
        EXPECT_EQ(m_idle.messages.back(), 10899u);
        m_editor->DetachTmpObj(temporary);
    }
}

TEST_F(D3WindowProcessesTest, TheEditorsModelChangeRedrawsAndReachesTheProcesses)
{
    auto& command = static_cast<FindProcess&>(Start(10400));
    const int redraws = m_first.GetRedrawCount();
    m_editor->ModelChanged(nullptr, true, false);
    EXPECT_GT(m_first.GetRedrawCount(), redraws);
    EXPECT_EQ(command.modelChanges, 1);
    ASSERT_FALSE(m_paint.GetTreeManager()->GetRequests().empty());
    EXPECT_EQ(m_paint.GetTreeManager()->GetRequests().back().kind,
              TaTreeManager::Request::synchronize);
}
