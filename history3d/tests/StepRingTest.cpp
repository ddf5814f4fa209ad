#include "history3d/Impl/StepRing.h"

#include <gtest/gtest.h>

#include <vector>

namespace undoredo::impl {
namespace {

TEST(StepRing, FullRingHandsBackTheOldestStepAndKeepsTheNewest)
{
    StepRing ring(3);
    std::vector<TurnCommand*> pushed;
    for (int i = 0; i < 3; ++i) {
        auto step = std::make_unique<TurnCommand>();
        pushed.push_back(step.get());
        EXPECT_EQ(ring.Push(std::move(step)), nullptr);
    }
    auto fourth = std::make_unique<TurnCommand>();
    TurnCommand* fourthStep = fourth.get();
    const std::unique_ptr<TurnCommand> dropped = ring.Push(std::move(fourth));

    EXPECT_EQ(dropped.get(), pushed[0]);
    EXPECT_EQ(ring.Count(), 3);
    EXPECT_EQ(ring.Top(), fourthStep);
    EXPECT_EQ(ring.Pop().get(), fourthStep);
    EXPECT_EQ(ring.Pop().get(), pushed[2]);
    EXPECT_EQ(ring.Pop().get(), pushed[1]);
    EXPECT_EQ(ring.Pop(), nullptr);
    EXPECT_EQ(ring.Top(), nullptr);
    EXPECT_EQ(ring.Count(), 0);
}

TEST(StepRing, PopWrapsBelowTheFirstSlotAndClearEmpties)
{
    StepRing ring(2);
    (void)ring.Push(std::make_unique<TurnCommand>());
    (void)ring.Push(std::make_unique<TurnCommand>());
    (void)ring.Push(std::make_unique<TurnCommand>()); // now in slot 0, oldest in slot 1
    ring.Pop();
    EXPECT_NE(ring.Top(), nullptr);
    EXPECT_EQ(ring.Count(), 1);

    ring.Clear();
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ring.Top(), nullptr);
    EXPECT_EQ(ring.Pop(), nullptr);
}

} // namespace
} // namespace undoredo::impl
