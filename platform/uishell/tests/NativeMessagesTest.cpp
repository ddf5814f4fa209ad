#include "uishell/ApGraphWindow.h"
#include "uishell/NativeMessages.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class CountingWindow : public ApGraphWindow
{
public:
    CountingWindow() : ApGraphWindow(10, 10)
    {
        m_messages[1501] = [this](MessageId, unsigned long w, long) -> std::optional<long> {
            seen.push_back(int(w));
            return 1;
        };
    }
    std::vector<int> seen;
};

TEST(NativeMessagesTest, MessagesSentFromAnotherThreadReachTheWindowOnTheUiThread)
{
    CountingWindow window;
    std::thread worker([&window] {
        for (int i = 0; i < 100; ++i)
            vexlor::SendThreadSafeMessage(&window, 1501, i, 0);
    });
    worker.join();
    EXPECT_TRUE(window.seen.empty()) << "nothing runs on the sending thread";
    vexlor::PostMessage(&window, 1501, 1000, 0);
    int stops = 0;
    EXPECT_FALSE(vexlor::RunModalLoop([&](const vexlor::NativeMessage& message) {
        vexlor::ModalVerdict verdict;
        verdict.swallow = message.wParam % 2 == 1;
        stops += verdict.stop;
        return verdict;
    })) << "the queue ran dry";
    ASSERT_EQ(window.seen.size(), 51u);
    EXPECT_EQ(window.seen.front(), 1000) << "the posted message waited first";
    EXPECT_EQ(window.seen.back(), 98);
}

TEST(NativeMessagesTest, AWindowThatGoesTakesItsMessagesWithIt)
{
    {
        CountingWindow gone;
        vexlor::PostMessage(&gone, 1501, 1, 0);
        vexlor::SendThreadSafeMessage(&gone, 1501, 2, 0);
    }
    EXPECT_FALSE(vexlor::HasMessages());
    vexlor::NativeMessage message;
    EXPECT_FALSE(vexlor::TakeMessage(message));
}

TEST(ApGraphWindowTest, RangesFindTheirHandlersAndAKeySetAgainReplacesIt)
{
    struct Probe : ApGraphWindow
    {
        Probe() : ApGraphWindow(1, 1)
        {
            m_commands[CommandRange(100, 108)] = [](CommandId id) -> std::optional<bool> {
                return id == 104;
            };
            m_commands[CommandRange(5)] = [](CommandId) -> std::optional<bool> { return false; };
            m_commands[CommandRange(5)] = [](CommandId) -> std::optional<bool> { return true; };
        }
    } probe;
    std::optional<bool> answer;
    EXPECT_TRUE(probe.OnCmdMsg(104, nullptr, &answer));
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_TRUE(probe.OnCmdMsg(108, nullptr, &answer));
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(probe.OnCmdMsg(109, nullptr, &answer));
    EXPECT_TRUE(probe.OnCmdMsg(5, nullptr, &answer));
    EXPECT_EQ(answer, std::optional<bool>(true)) << "the later registration holds";
    EXPECT_EQ(probe.GetCommandMap().size(), 2u);
}

} // namespace
