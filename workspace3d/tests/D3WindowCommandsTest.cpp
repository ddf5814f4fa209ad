#include "ViewFixture.h"

#include "basekit/FunctionArgsWrapper.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Windows/D3PrManager.h"

#include <set>

namespace {

using D3WindowCommandsTest = ViewFixture;
using vexlor::functional::detail::make_function_args_wrapper_impl;

// Members of every form the maps take, each noting the call.
struct Target
{
    virtual ~Target() = default;
    void Plain() { calls.push_back(0); }
    void WithId(CommandId id) { calls.push_back(int(id)); }
    virtual int Counted(CommandId id) { calls.push_back(int(id)); return answer; }
    void Update(ICmdUI* ui) { calls.push_back(ui ? 1 : -1); }
    int IntMessage(unsigned long w, long l) { calls.push_back(int(w + l)); return answer; }
    long LongMessage(unsigned long, long l) { return l * 2; }
    std::vector<int> calls;
    int answer = 0;
};

struct Derived : Target
{
    int Counted(CommandId id) override { calls.push_back(-int(id)); return answer; }
};

TEST(FunctionArgsWrapperTest, AdapterResultsFollowTheMemberForm)
{
    Derived target;
    EXPECT_EQ(make_function_args_wrapper_impl(&target, &Target::Plain)(CommandId(7)), std::nullopt);
    EXPECT_EQ(make_function_args_wrapper_impl(&target, &Target::WithId)(CommandId(7)), std::nullopt);
    for (const auto& [answer, expected] : {std::pair{0, false}, {5, true}, {-1, true}}) {
        target.answer = answer;
        EXPECT_EQ(make_function_args_wrapper_impl(&target, &Target::Counted)(CommandId(3)),
                  std::optional<bool>(expected));
    }
    EXPECT_EQ(make_function_args_wrapper_impl(&target, &Target::Update)(static_cast<ICmdUI*>(nullptr)),
              std::nullopt);
    target.answer = -1;
    EXPECT_EQ(make_function_args_wrapper_impl(&target, &Target::IntMessage)(MessageId(1), 2, 3),
              std::optional<long>(-1))
        << "an int result keeps its sign";
    EXPECT_EQ(make_function_args_wrapper_impl(&target, &Target::LongMessage)(MessageId(1), 0, 21),
              std::optional<long>(42));
    EXPECT_EQ(target.calls, (std::vector<int>{0, 7, -3, -3, -3, -1, 5})) << "virtual: the override";
}

TEST_F(D3WindowCommandsTest, EveryTableEntryReachesItsMember)
{
    // Commands: the whole orientation range reaches OnChangeOrientation with its own id.
    std::optional<bool> answer;
    ASSERT_TRUE(m_timed.OnCmdMsg(63768, nullptr, &answer));
    EXPECT_EQ(answer, std::nullopt);
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(4)));
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(4));

    m_timed.SaveCurrentZoomForUndo();
    m_timed.ChangeScale(9);
    m_timed.SaveCurrentZoomForUndo();
    ASSERT_TRUE(m_timed.OnCmdMsg(8530, nullptr, &answer));
    EXPECT_EQ(answer, std::optional<bool>(true)) << "CmZoomPrevNext answers 1";
    EXPECT_NE(m_timed.GetScale(), 9.0) << "the view before";
    EXPECT_EQ(m_timed.GetScale(),
              m_timed.GetZoomHistory()[std::size_t(m_timed.GetZoomPosition())].scale);

    // Command-UI updates.
    while (m_timed.CanZoomPrev())
        m_timed.OnCmdMsg(8530, nullptr);
    CmdUIState back{8530};
    auto ui = MakeCmdUI(&back);
    ASSERT_TRUE(m_timed.OnCmdMsg(8530, ui.get()));
    EXPECT_FALSE(back.enabled) << "nothing before the first entry";
    CmdUIState forward{8531};
    ui = MakeCmdUI(&forward);
    ASSERT_TRUE(m_timed.OnCmdMsg(8531, ui.get()));
    EXPECT_TRUE(forward.enabled);
    CmdUIState perSheet{7289};
    ui = MakeCmdUI(&perSheet);
    ASSERT_TRUE(m_timed.OnCmdMsg(7289, ui.get()));
    EXPECT_FALSE(perSheet.visible);
    CmdUIState normal{8964};
    ui = MakeCmdUI(&normal);
    ASSERT_TRUE(m_timed.OnCmdMsg(8964, ui.get()));
    EXPECT_TRUE(normal.enabled);
    EXPECT_EQ(normal.check, 0);
    PrProcess normalTo(&m_processes, 8964);
    m_processes.Run(&normalTo, false);
    ASSERT_TRUE(m_timed.OnCmdMsg(8964, ui.get()));
    EXPECT_EQ(normal.check, 1) << "checked while its process runs";
    CmdUIState sketch{8965};
    ui = MakeCmdUI(&sketch);
    EXPECT_FALSE(m_timed.OnCmdMsg(8965, ui.get())) << "no command-UI entry for 8965";

    // Messages.
    long result = 0;
    std::int32_t mode = 7;
    ASSERT_TRUE(m_timed.OnWndMsg(1596, 0, reinterpret_cast<long>(&mode), &result));
    EXPECT_EQ(mode, 7) << "outside sketch mode the answer is left alone";
    EXPECT_EQ(result, 0);
    std::uint32_t colour = 0;
    ASSERT_TRUE(m_timed.OnWndMsg(1574, 0, reinterpret_cast<long>(&colour), &result));
    EXPECT_EQ(colour, GetCfgChooseColor3D(ChooseIndexLayered(1)));
    EXPECT_EQ(result, 1);
    const double zoom[6] = {0, 0, 0, 0, 0, 100};
    const double scale = m_timed.GetScale();
    ASSERT_TRUE(m_timed.OnWndMsg(1634, 0, reinterpret_cast<long>(zoom), &result));
    EXPECT_DOUBLE_EQ(m_timed.GetScale(), scale * 2.0);
    EXPECT_TRUE(m_timed.OnWndMsg(1634, 0, 0, &result)) << "a null parameter is answered with 0";
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(m_timed.OnWndMsg(1999, 0, 0, &result));
    const long packed = long((std::uint32_t(std::uint16_t(-7)) << 16) | 120u);
    ASSERT_TRUE(m_timed.OnWndMsg(63757, 0, packed, &result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_timed.GetCursor().GetX(), 120);
    EXPECT_EQ(m_timed.GetCursor().GetY(), -7) << "both halves are signed";

    // No key twice: each id finds one entry, and re-binding replaces.
    const std::set<unsigned> commands{8530, 8531, 63764, 63772, 8966};
    for (unsigned id : commands)
        EXPECT_EQ(m_timed.GetCommandMap().count(CommandRange(id)), 1u) << id;
    EXPECT_EQ(m_timed.GetCommandMap().count(CommandRange(63763)), 0u);
    EXPECT_EQ(m_timed.GetCommandMap().count(CommandRange(63773)), 0u);
    m_processes.StopProcess(normalTo);
}

TEST_F(D3WindowCommandsTest, AUserOrientationMessageAndStopAllReachTheirDocuments)
{
    m_document->GetViewProjectionContainer().AddUserProjection(
        {L"Mine", ViewProjectionContainer::GetStandartPlace(6)});
    long result = 0;
    ASSERT_TRUE(m_timed.OnWndMsg(63773, 0, 0, &result));
    EXPECT_EQ(result, 1);
    m_clock.RunOut();
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(),
              ProjectionIndex(ProjectionIndex::esp_user, 0));

    // The main window of the document has the processes; a second view's message stops them.
    D3PrManager mainProcesses;
    D3Window& first = m_window;
    first.SetPrManager(&mainProcesses);
    PrProcess command(&mainProcesses, 10377);
    mainProcesses.Run(&command, false);
    ASSERT_TRUE(m_timed.OnWndMsg(1543, 0, 0, &result));
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(mainProcesses.IsRunning(command)) << "the first window's processes stop";
    first.SetPrManager(nullptr);
}

} // namespace
