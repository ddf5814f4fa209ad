#include "ViewFixture.h"

#include "workspace3d/Utilities/MngAnimation3D/MngAnimation3D.h"

#include <numbers>

namespace {

using ViewAnimationTest = ViewFixture;
using vexlor::clock::Ms;

const animation::MngAnimation3D& StateOf(const animation::Params& params)
{
    return *params.step.target<animation::MngAnimation3D>();
}

animation::Params TurnTo(D3Window& window, int standard)
{
    return animation::CreateParams(window, window.GetCurrentView().GetPlacement(),
                                   ViewProjectionContainer::GetStandartPlace(standard), nullptr,
                                   animation::originBoxCentre, -1, false, -1, true, true, nullptr);
}

TEST_F(ViewAnimationTest, EqualPlacementsAndScaleGiveNothingToAnimateAndRecordNothing)
{
    m_timed.SaveCurrentZoomForUndo();
    const MbPlacement3D place = Placement();
    const animation::Params params = animation::CreateParams(
        m_timed, place, place, nullptr, animation::originAsIs, -1, false, m_timed.GetScale(), true,
        true, nullptr);
    EXPECT_FALSE(params.valid);
    EXPECT_FALSE(params.step);
    EXPECT_EQ(m_timed.GetZoomHistory().size(), 1u) << "no history entry for no change";
}

TEST_F(ViewAnimationTest, FrameCountAndDelayFollowTheMeasuredRedraw)
{
    struct Case
    {
        int level;
        int redrawMs;
        unsigned frameCount;
        unsigned delay;
    };
    for (const Case& c : {Case{1, 5, 3, 15}, Case{7, 40, 73, 0}, Case{7, 20, 148, 0},
                          Case{0, 0, 3, 20}, Case{6, 80, 23, 0}}) {
        SCOPED_TRACE(c.level);
        GetCfgOpt3D().animationSmoothness.Set(c.level);
        m_timed.redrawCost = Ms(c.redrawMs);
        const animation::Params params = TurnTo(m_timed, 6);
        ASSERT_TRUE(params.valid);
        EXPECT_EQ(params.interval, 15u);
        EXPECT_EQ(StateOf(params).m_frameCount, c.frameCount);
        EXPECT_EQ(StateOf(params).m_delay, c.delay);
    }
    GetCfgOpt3D().checkFlow.Set(0);
    const animation::Params single = TurnTo(m_timed, 6);
    EXPECT_EQ(StateOf(single).m_frameCount, 1u) << "without flow checking one frame does it";
}

TEST_F(ViewAnimationTest, RunOutTheViewIsTheTargetWithTheFinishCalledOnce)
{
    GetCfgOpt3D().animationSmoothness.Set(3);
    m_timed.redrawCost = Ms(4);
    for (int target : {6, 2, 7, 0}) {
        SCOPED_TRACE(target);
        animation::Params params = TurnTo(m_timed, target);
        ASSERT_TRUE(params.valid);
        int finished = 0;
        params.finish = [&finished] { ++finished; };
        animation::Start(params);
        EXPECT_TRUE(animation::IsRunning());
        m_clock.RunOut();
        EXPECT_FALSE(animation::IsRunning());
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(target)));
        EXPECT_TRUE(Placement().GetOrigin().IsSame(MbCartPoint3D(5, 10, 15), 1e-9))
            << "the box's centre is the new origin";
    }
}

TEST_F(ViewAnimationTest, OppositeAxesTurnByAHalfTurn)
{
    m_timed.redrawCost = Ms(1);
    const animation::Params params = TurnTo(m_timed, 6);
    (void)params;
    // From the front (Z towards +Z) to the back (Z towards -Z): X and Z reverse, Y stays.
    ViewProjection front = m_timed.GetCurrentView();
    front.SetPlacement(ViewProjectionContainer::GetStandartPlace(0));
    m_timed.SetCurrentView(front);
    const animation::Params back = TurnTo(m_timed, 1);
    ASSERT_TRUE(back.valid);
    EXPECT_NEAR(std::abs(StateOf(back).m_angle1), std::numbers::pi, 1e-12);
    EXPECT_EQ(StateOf(back).m_angle2, 0.0);
    EXPECT_TRUE(StateOf(back).m_axis.GetAxisZ().IsSame(MbVector3D(0, 1, 0), 1e-12))
        << "about the old Y axis";
    animation::Start(back);
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(1)));
}

TEST_F(ViewAnimationTest, AUsersTurnEndsTheAnimationWithOneFinish)
{
    GetCfgOpt3D().animationSmoothness.Set(5);
    m_timed.redrawCost = Ms(2);
    animation::Params params = TurnTo(m_timed, 6);
    int finished = 0;
    params.finish = [&finished] { ++finished; };
    animation::Start(params);
    m_clock.Advance(Ms(40)); // two more frames
    m_timed.RotateView(37, 0.1);
    const MbPlacement3D turned = Placement();
    m_clock.RunOut();
    EXPECT_FALSE(animation::IsRunning());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(SameAxes(Placement(), turned)) << "the user's view stays";

    animation::Params first = TurnTo(m_timed, 2);
    int firstFinished = 0;
    first.finish = [&] { ++firstFinished; };
    animation::Start(first);
    animation::Params second = TurnTo(m_timed, 3);
    second.finish = [&] { EXPECT_EQ(firstFinished, 1) << "the first ends before the second"; };
    animation::Start(second);
    EXPECT_EQ(firstFinished, 1);
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(3)));
}

TEST_F(ViewAnimationTest, WithOneFrameStartDrawsTheStartTheFirstTickTheEnd)
{
    GetCfgOpt3D().checkFlow.Set(0);
    const MbPlacement3D start = Placement();
    animation::Start(TurnTo(m_timed, 6));
    EXPECT_TRUE(SameAxes(Placement(), start));
    EXPECT_EQ(m_clock.Advance(Ms(15)), 1u);
    EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(6)));
    EXPECT_TRUE(animation::IsRunning());
    EXPECT_EQ(m_clock.Advance(Ms(15)), 1u);
    EXPECT_FALSE(animation::IsRunning());
}

TEST_F(ViewAnimationTest, AZoomToAScaleKeepsTheBoxCentreInPlace)
{
    MbCartPoint3D before;
    m_timed.ProjectPoint(MbCartPoint3D(5, 10, 15), before);
    m_timed.SetManualScale(8.0);
    m_clock.RunOut();
    EXPECT_DOUBLE_EQ(m_timed.GetScale(), 8.0);
    MbCartPoint3D after;
    m_timed.ProjectPoint(MbCartPoint3D(5, 10, 15), after);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    ASSERT_FALSE(m_timed.GetZoomHistory().empty());
    EXPECT_DOUBLE_EQ(m_timed.GetZoomHistory().back().scale, 8.0) << "the end view is recorded";
}

} // namespace
