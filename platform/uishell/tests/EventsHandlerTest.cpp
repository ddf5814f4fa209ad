#include "uishell/EventsHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vexlor::functional::detail::make_function_args_wrapper_impl;

// A handler binding each kind of member the tables take, and recording what reached it.
class ProbeHandler : public EventsHandler
{
public:
    explicit ProbeHandler(std::vector<std::string>& seen) : EventsHandler(6, {}), m_seen(seen)
    {
        m_commands[CommandsRange(10)] = make_function_args_wrapper_impl(this, &ProbeHandler::Plain);
        m_commands[CommandsRange(20, 29)] =
            make_function_args_wrapper_impl(this, &ProbeHandler::WithId);
        m_commands[CommandsRange(30, 31)] =
            make_function_args_wrapper_impl(this, &ProbeHandler::Declining);
        m_cmdUIs[CommandsRange(20, 29)] =
            make_function_args_wrapper_impl(this, &ProbeHandler::Update);
    }
    ~ProbeHandler() override { m_seen.push_back("destroyed"); }

    void Plain() { m_seen.push_back("plain"); }
    void WithId(CommandId id) { m_seen.push_back("id " + std::to_string(id)); }
    // Takes 30, declines 31.
    int Declining(CommandId id)
    {
        m_seen.push_back("declining " + std::to_string(id));
        return id == 30;
    }
    void Update(ICmdUI* ui)
    {
        m_seen.push_back(ui ? "update " + std::to_string(ui->GetID()) : "update without element");
        if (ui)
            ui->SetCheck(1);
    }

private:
    std::vector<std::string>& m_seen;
};

TEST(EventsHandlerTest, ExecuteRequestsReachTheMemberWhoseRangeHoldsTheId)
{
    std::vector<std::string> seen;
    ProbeHandler handler(seen);
    struct Case
    {
        unsigned id;
        int taken;
        const char* reached; // nullptr: no member
    } cases[] = {
        {10, 1, "plain"},        {20, 1, "id 20"}, {29, 1, "id 29"}, {30, 1, "declining 30"},
        {31, 0, "declining 31"}, {11, 0, nullptr}, {19, 0, nullptr}, {32, 0, nullptr},
    };
    for (const Case& c : cases) {
        seen.clear();
        EXPECT_EQ(handler.OnCmdMsg(c.id, 0, nullptr, nullptr), c.taken) << c.id;
        const std::vector<std::string> reached =
            c.reached ? std::vector<std::string>{c.reached} : std::vector<std::string>{};
        EXPECT_EQ(seen, reached) << c.id;
    }
}

TEST(EventsHandlerTest, UpdateRequestsGoToTheCommandUITableWithTheElement)
{
    std::vector<std::string> seen;
    ProbeHandler handler(seen);
    CmdUIState state;
    state.commandId = 25;
    EXPECT_EQ(handler.OnCmdMsg(25, -1, &state, nullptr), 1);
    EXPECT_EQ(seen, std::vector<std::string>{"update 25"});
    EXPECT_EQ(state.check, 1);

    seen.clear();
    EXPECT_EQ(handler.OnCmdMsg(25, -1, nullptr, nullptr), 1) << "a null record: the member decides";
    EXPECT_EQ(seen, std::vector<std::string>{"update without element"});

    seen.clear();
    CmdUIState plain;
    plain.commandId = 10;
    EXPECT_EQ(handler.OnCmdMsg(10, -1, &plain, nullptr), 0) << "10 has no update member";
    EXPECT_EQ(plain.check, 0);
    EXPECT_EQ(handler.OnCmdMsg(25, 5, &state, nullptr), 0) << "other codes are the host's";
    EXPECT_EQ(handler.OnCmdMsg(10, 5, nullptr, nullptr), 0);
    EXPECT_TRUE(seen.empty());
}

TEST(EventsHandlerTest, ALaterBindingOfARangeReplacesTheEarlier)
{
    std::vector<std::string> seen;
    struct Rebinding : ProbeHandler
    {
        explicit Rebinding(std::vector<std::string>& seen) : ProbeHandler(seen)
        {
            m_commands[CommandsRange(10)] =
                make_function_args_wrapper_impl(this, &ProbeHandler::WithId);
        }
    } handler(seen);
    EXPECT_EQ(handler.OnCmdMsg(10, 0, nullptr, nullptr), 1);
    EXPECT_EQ(seen, std::vector<std::string>{"id 10"});
    EXPECT_EQ(handler.GetCommandMap().size(), 3u);
    EXPECT_EQ(handler.GetCmdUIMap().size(), 1u);
}

TEST(EventsHandlerTest, RoutedThroughItsReceiverAndDestroyedThroughIt)
{
    std::vector<std::string> seen;
    std::unique_ptr<EventsReceiver> receiver = std::make_unique<ProbeHandler>(seen);
    EXPECT_EQ(receiver->OnCmdMsg(10, 0, nullptr, nullptr), 1);
    long result = 7;
    EXPECT_EQ(receiver->OnWndMsg(273, 10, 0, &result), 0);
    EXPECT_EQ(result, 7) << "no message table: the result is left alone";
    receiver.reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "destroyed"}));

    const ProbeHandler named(seen);
    EXPECT_EQ(named.GetRouterName(), 6);
    EXPECT_TRUE(named.GetRouterIds().empty());
}

} // namespace
