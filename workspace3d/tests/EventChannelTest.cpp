#include "workspace3d/Utilities/EventChannel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VetoChannel = EventChannel<bool(int)>;
using InfoChannel = EventChannel<void(std::wstring&)>;

std::wstring Key(int i)
{
    return L"subscriber " + std::to_wstring(i);
}

TEST(EventChannelTest, VetoCallsEveryHandlerAndAnswersTheAnd)
{
    struct Case
    {
        std::vector<bool> answers;
        bool expected;
    };
    const Case cases[] = {{{}, true},
                          {{true, true, true}, true},
                          {{true, false, true}, false},
                          {{false, false}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.answers));
        VetoChannel channel;
        int calls = 0;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            const bool answer = c.answers[i];
            channel.Subscribe(Key(int(i)), [&calls, answer](int value) {
                EXPECT_EQ(value, 7);
                ++calls;
                return answer;
            });
        }
        EXPECT_EQ(channel.Notify(7), c.expected);
        EXPECT_EQ(calls, int(c.answers.size()));
    }
}

TEST(EventChannelTest, NestedNotificationCallsNobodyAndAgrees)
{
    VetoChannel channel;
    int calls = 0;
    bool nestedAnswer = false;
    channel.Subscribe(L"refuses", [&](int) {
        ++calls;
        return false;
    });
    channel.Subscribe(L"re-enters", [&](int value) {
        ++calls;
        if (value == 1)
            nestedAnswer = channel.Notify(2);
        return true;
    });

    EXPECT_FALSE(channel.Notify(1));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(nestedAnswer) << "a nested notification answers true although a handler refuses";
}

TEST(EventChannelTest, HandlersStoredDuringANotificationWaitForTheNext)
{
    // Far more entries than the table has buckets at first, so storing them rehashes it while
    // the walk is under way.
    constexpr int added = 1000;
    VetoChannel channel;
    int lateCalls = 0;
    bool adding = true;
    channel.Subscribe(L"adder", [&](int) {
        if (std::exchange(adding, false)) {
            for (int i = 0; i < added; ++i)
                channel.Subscribe(Key(i), [&](int) {
                    ++lateCalls;
                    return true;
                });
        }
        return true;
    });

    EXPECT_TRUE(channel.Notify(0));
    EXPECT_EQ(lateCalls, 0);

    EXPECT_TRUE(channel.Notify(0));
    EXPECT_EQ(lateCalls, added);
}

TEST(EventChannelTest, ReplacingDuringANotificationCallsNeitherHandlerAgainInIt)
{
    VetoChannel channel;
    int oldCalls = 0;
    int newCalls = 0;
    channel.Subscribe(L"target", [&](int) {
        ++oldCalls;
        return true;
    });
    channel.Subscribe(L"replacer", [&](int value) {
        if (value == 1)
            channel.Subscribe(L"target", [&](int) {
                ++newCalls;
                return false;
            });
        return true;
    });

    EXPECT_TRUE(channel.Notify(1));
    EXPECT_LE(oldCalls, 1) << "called only when its turn came before the replacement";
    EXPECT_EQ(newCalls, 0);

    const int oldBefore = oldCalls;
    EXPECT_FALSE(channel.Notify(2));
    EXPECT_EQ(oldCalls, oldBefore);
    EXPECT_EQ(newCalls, 1);
}

TEST(EventChannelTest, HandlersRemovedDuringANotificationAreSkippedAndErased)
{
    // Every handler removes all the others, so whichever comes first is the only one called.
    constexpr int count = 3;
    VetoChannel channel;
    int calls = 0;
    for (int i = 0; i < count; ++i)
        channel.Subscribe(Key(i), [&, i](int) {
            ++calls;
            for (int other = 0; other < count; ++other)
                if (other != i)
                    channel.Unsubscribe(Key(other));
            return true;
        });

    channel.Notify(0);
    EXPECT_EQ(calls, 1);
    channel.Notify(0);
    EXPECT_EQ(calls, 2) << "one entry is left";
}

TEST(EventChannelTest, AHandlerRemovingItselfFinishesItsCall)
{
    InfoChannel channel;
    int calls = 0;
    const std::wstring mark = L"+";
    channel.Subscribe(L"once", [&channel, &calls, mark](std::wstring& text) {
        channel.Unsubscribe(L"once");
        text += mark; // the lambda's own state, still alive after the removal
        ++calls;
    });

    std::wstring text;
    channel.Notify(text);
    channel.Notify(text);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, L"+");
}

TEST(EventChannelTest, KeysReplaceAndRemoveOnlyTheirOwnHandler)
{
    InfoChannel channel;
    channel.Subscribe(L"a", [](std::wstring& text) { text += L"first"; });
    channel.Subscribe(L"a", [](std::wstring& text) { text += L"A"; });
    channel.Subscribe(L"b", [](std::wstring& text) { text += L"B"; });
    channel.Unsubscribe(L"never stored");

    std::wstring text;
    channel.Notify(text);
    EXPECT_TRUE(text == L"AB" || text == L"BA") << "one text, seen by both handlers";

    channel.Subscribe(L"b", nullptr);
    text.clear();
    channel.Notify(text);
    EXPECT_EQ(text, L"A") << "an empty handler removes its key";
}

TEST(EventChannelTest, AThrowingHandlerLeavesTheChannelUsable)
{
    VetoChannel channel;
    bool throwing = true;
    int calls = 0;
    channel.Subscribe(L"thrower", [&](int) -> bool {
        ++calls;
        if (throwing)
            throw std::runtime_error("handler failed");
        return false;
    });

    EXPECT_THROW(channel.Notify(0), std::runtime_error);
    throwing = false;
    EXPECT_FALSE(channel.Notify(0)) << "the handler is called again and its refusal counts";
    EXPECT_EQ(calls, 2);
}

} // namespace
