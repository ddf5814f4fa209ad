// What the scripted user delivers to the engine, and the test clock that drives timers.
#include "testkit/ScriptedUser.h"
#include "testkit/ManualClock.h"

#include "testkit/PlainObject.h"
#include "cmdengine/PrManager.h"

#include <gtest/gtest.h>

namespace {

// Notes every input with whether an object came with it; polls at idle.
class InputProcess final : public PrProcess
{
public:
    explicit InputProcess(PrManager& engine) : PrProcess(&engine, 3) {}
    int ReceiveData(LcLocData* data, int input) override
    {
        inputs.emplace_back(input, data && data->object);
        return -1;
    }
    void OnIdle() override { ++idles; }
    std::vector<std::pair<int, bool>> inputs;
    int idles = 0;
};

TEST(ScriptedUserTest, DeliversInputsWithWhatLiesUnderTheCursor)
{
    PrManager engine;
    auto owned = std::make_unique<InputProcess>(engine);
    InputProcess& process = *owned;
    engine.Run(std::move(owned));
    testkit::ScriptedUser user(engine);
    const SPtr<IfSomething> thing = testkit::NewPlainObject();

    EXPECT_TRUE(user.Hover(thing));
    EXPECT_TRUE(user.Hover());
    EXPECT_TRUE(user.DoubleClick(thing));
    EXPECT_TRUE(user.Key(testkit::ScriptedUser::Key::shiftEnter));
    EXPECT_TRUE(user.Key(testkit::ScriptedUser::Key::space));
    EXPECT_EQ(process.inputs, (std::vector<std::pair<int, bool>>{
                                  {30, true}, {30, false}, {8, true}, {37, false}, {39, false}}));
    EXPECT_TRUE(user.Idle());
    EXPECT_EQ(process.idles, 1);
    EXPECT_FALSE(user.Stop()) << "no panel";
    EXPECT_TRUE(user.Cancel());
    EXPECT_FALSE(user.Pick(thing)) << "nothing runs";
}

TEST(ManualClockTest, TimersFireAtTheirDueTimesAsTheClockMovesOn)
{
    testkit::ManualClock clock;
    std::vector<long long> fired;
    const unsigned rotation =
        vexlor::timer::Start(15, [&] { fired.push_back(vexlor::clock::Now().count()); });
    const unsigned other = vexlor::timer::Start(20, [&] { fired.push_back(-1); });
    EXPECT_EQ(clock.Advance(vexlor::clock::Ms(10)), 0u);
    EXPECT_EQ(clock.Advance(vexlor::clock::Ms(35)), 5u);
    EXPECT_EQ(fired, (std::vector<long long>{15, -1, 30, -1, 45}));
    EXPECT_TRUE(vexlor::timer::Kill(other));
    EXPECT_FALSE(vexlor::timer::Kill(other));

    PrManager engine;
    testkit::ScriptedUser user(engine);
    EXPECT_FALSE(user.Idle()) << "nothing due, nothing to do";
    clock.Advance(vexlor::clock::Ms(0));
    EXPECT_TRUE(vexlor::timer::Kill(rotation));
    EXPECT_EQ(vexlor::timer::NextDue(), std::nullopt);
    EXPECT_EQ(clock.Now(), vexlor::clock::Ms(45));
}

TEST(ManualClockTest, WorkAndSleepSpendTimeWithoutFiringRunOutEndsWhatTimersDrive)
{
    testkit::ManualClock clock;
    int ticks = 0;
    unsigned id = 0;
    id = vexlor::timer::Start(15, [&] {
        // Each tick works 5 ms and sleeps 10 ms; the fourth kills its own timer.
        clock.Spend(vexlor::clock::Ms(5));
        vexlor::clock::Sleep(vexlor::clock::Ms(10));
        if (++ticks == 4)
            vexlor::timer::Kill(id);
    });
    vexlor::clock::Sleep(vexlor::clock::Ms(14));
    EXPECT_EQ(ticks, 0) << "time spent by the caller fires nothing";
    EXPECT_EQ(clock.RunOut(), 4u);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(vexlor::timer::NextDue(), std::nullopt);
    EXPECT_EQ(clock.RunOut(), 0u) << "nothing runs: nothing to run out";
}

} // namespace
