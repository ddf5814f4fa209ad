#include "ViewFixture.h"

#include "geomix/MbAxis3D.h"

namespace {

using D3WindowViewTest = ViewFixture;
using vexlor::clock::Ms;

TEST_F(D3WindowViewTest, TheZoomHistoryKeepsTenEntriesAndCutsWhatLiesAhead)
{
    for (int i = 1; i <= 11; ++i) {
        m_timed.ChangeScale(i);
        m_timed.SaveCurrentZoomForUndo();
    }
    ASSERT_EQ(m_timed.GetZoomHistory().size(), 10u);
    EXPECT_EQ(m_timed.GetZoomPosition(), 9);
    EXPECT_EQ(m_timed.GetZoomHistory().front().scale, 2.0) << "the oldest went";
    EXPECT_FALSE(m_timed.CanZoomNext());

    EXPECT_EQ(m_timed.CmZoomPrevNext(8530), 1);
    EXPECT_EQ(m_timed.CmZoomPrevNext(8530), 1);
    EXPECT_EQ(m_timed.GetScale(), 9.0);
    EXPECT_TRUE(m_timed.CanZoomNext());
    m_timed.ChangeScale(42);
    m_timed.SaveCurrentZoomForUndo();
    ASSERT_EQ(m_timed.GetZoomHistory().size(), 9u) << "the two later entries are discarded";
    EXPECT_EQ(m_timed.GetZoomHistory().back().scale, 42.0);
    EXPECT_EQ(m_timed.GetZoomPosition(), 8);

    while (m_timed.CanZoomPrev())
        m_timed.CmZoomPrevNext(8530);
    EXPECT_EQ(m_timed.GetScale(), 2.0);
    m_timed.CmZoomPrevNext(8530);
    EXPECT_EQ(m_timed.GetZoomPosition(), 0) << "nothing before the first";
    m_timed.CmZoomPrevNext(8531);
    EXPECT_EQ(m_timed.GetScale(), 3.0);
}

TEST_F(D3WindowViewTest, ZoomAboutAPointKeepsTheModelPointUnderIt)
{
    const MbCartPoint3D model(2, 0, 27);
    MbCartPoint3D before;
    m_timed.ProjectPoint(model, before);
    const MbCartPoint point(before.x, 150.0 - before.y);
    EXPECT_TRUE(m_timed.ZoomView(10.0, &point, false, true));
    MbCartPoint3D after;
    m_timed.ProjectPoint(model, after);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_EQ(m_timed.GetScale(), 10.0);
    EXPECT_EQ(m_listener.ratios, std::vector<double>{2.5});
    ASSERT_EQ(m_timed.GetZoomHistory().size(), 2u) << "the views before and after";
    EXPECT_EQ(m_timed.GetZoomHistory()[0].scale, 4.0);

    m_timed.ChangeScale(Math::minLength / 2);
    EXPECT_EQ(m_timed.GetScale(), 10.0) << "a scale below the minimum length is ignored";
}

TEST_F(D3WindowViewTest, ZoomByRectWithALimitNeverEnlarges)
{
    MbRect small;
    small.Include(90, 70);
    small.Include(110, 80);
    EXPECT_TRUE(m_timed.ZoomByRect(small, true));
    m_clock.RunOut();
    EXPECT_LE(m_timed.GetScale(), 4.0);

    MbRect large;
    large.Include(-200, -150);
    large.Include(400, 300);
    EXPECT_TRUE(m_timed.ZoomByRect(large, true));
    m_clock.RunOut();
    EXPECT_NEAR(m_timed.GetScale(), 4.0 / 3.0, 1e-9) << "a smaller scale is allowed";

    EXPECT_TRUE(m_timed.ZoomByRect(small, false));
    m_clock.RunOut();
    EXPECT_NEAR(m_timed.GetScale(), 4.0 / 3.0 * 10.0, 1e-9) << "without the limit it enlarges";

    MbRect line;
    line.Include(10, 10);
    line.Include(10.5, 10.7);
    EXPECT_FALSE(m_timed.ZoomByRect(line, false)) << "no width and no height once truncated";
}

TEST_F(D3WindowViewTest, KeysTurnAndPanAsTheirTables)
{
    MbCartPoint3D centre;
    m_editor->GetWeightCentre(centre);
    struct Case
    {
        int key;
        int axis; // 0 X, 1 Y, 2 Z of the view
        double sign;
    };
    for (const Case& c : {Case{37, 1, 1}, Case{100, 1, 1}, Case{39, 1, -1}, Case{102, 1, -1},
                          Case{38, 0, 1}, Case{104, 0, 1}, Case{40, 0, -1}, Case{98, 0, -1},
                          Case{101, 2, 1}}) {
        SCOPED_TRACE(c.key);
        m_timed.SetCurrentView(FrontView(4.0));
        MbPlacement3D expected = Placement();
        const MbVector3D axis = c.axis == 0   ? expected.GetAxisX()
                                : c.axis == 1 ? expected.GetAxisY()
                                              : expected.GetAxisZ();
        expected.Rotate(MbAxis3D(centre, axis), c.sign * 0.3);
        m_timed.RotateView(c.key, 0.3);
        EXPECT_TRUE(SameAxes(Placement(), expected));
        EXPECT_TRUE(Placement().GetOrigin().IsSame(expected.GetOrigin(), 1e-9));
    }
    EXPECT_EQ(m_listener.directions.size(), 9u) << "each turn tells the processes";
    m_timed.SetCurrentView(FrontView(4.0));
    m_timed.RotateView(65, 0.3);
    EXPECT_TRUE(SameAxes(Placement(), FrontView(4.0).GetPlacement())) << "other keys do nothing";

    // Panning: 10 % of 200 x 150 pixels at 4 pixels per unit is 5 units across, 3.75 up.
    struct Pan
    {
        int key;
        MbVector3D move;
    };
    for (const Pan& p : {Pan{37, {5, 0, 0}}, Pan{100, {5, 0, 0}}, Pan{39, {-5, 0, 0}},
                         Pan{102, {-5, 0, 0}}, Pan{38, {0, 0, -3.75}}, Pan{104, {0, 0, -3.75}},
                         Pan{40, {0, 0, 3.75}}, Pan{98, {0, 0, 3.75}}, Pan{65, {0, 0, 0}}}) {
        SCOPED_TRACE(p.key);
        m_timed.SetCurrentView(FrontView(4.0));
        m_timed.MoveView(p.key, 10.0);
        EXPECT_TRUE(Placement().GetOrigin().IsSame(MbCartPoint3D(5, 0, 15) + p.move, 1e-9));
    }
}

TEST_F(D3WindowViewTest, DisabledRotationLeavesTheViewAlone)
{
    m_timed.SetModelRotationDisabled(true);
    const MbPlacement3D before = Placement();
    m_timed.RotateView(37, 0.5);
    m_timed.RotateView(MbCartPoint3D(), nullptr, 10, 5);
    const double turn[6] = {0.2, 0.1, 0.3, 0, 0, 0};
    m_timed.OnMagellanEvent(0, reinterpret_cast<long>(turn));
    EXPECT_FALSE(m_timed.SetProjection(ProjectionIndex(6), true, -1));
    EXPECT_FALSE(m_timed.SetProjection(ViewProjectionContainer::GetStandartPlace(2), false, -1));
    m_clock.RunOut();
    EXPECT_EQ(Placement(), before);
}

TEST_F(D3WindowViewTest, TheThreeDMouseReusesItsCentreWithinATenthOfASecond)
{
    const int redraws = m_timed.GetRedrawCount();
    const double still[6] = {1e-9, -1e-9, 0, 1e-8, 0, -1e-9};
    EXPECT_EQ(m_timed.OnMagellanEvent(0, reinterpret_cast<long>(still)), 0);
    EXPECT_EQ(Placement(), FrontView(4.0).GetPlacement());
    EXPECT_EQ(m_timed.GetScale(), 4.0);
    EXPECT_EQ(m_timed.GetRedrawCount(), redraws + 1) << "values below the tolerance only redraw";
    EXPECT_EQ(m_timed.OnMagellanEvent(0, 0), 0);

    const double turn[6] = {0, 0.1, 0, 0, 0, 0};
    m_timed.OnMagellanEvent(0, reinterpret_cast<long>(turn));
    const std::optional<MbCartPoint3D> centre = m_timed.UpdateMagellanRotationCenter();
    ASSERT_TRUE(centre.has_value());
    m_clock.Advance(Ms(99));
    EXPECT_TRUE(m_timed.UpdateMagellanRotationCenter().has_value()) << "within 100 ms: reused";
    m_clock.Advance(Ms(99));
    EXPECT_TRUE(m_timed.UpdateMagellanRotationCenter().has_value()) << "each use renews it";
    m_clock.Advance(Ms(100));
    EXPECT_FALSE(m_timed.UpdateMagellanRotationCenter().has_value()) << "after it: searched again";

    const double zoom[6] = {0, 0, 0, 0, 0, 50};
    m_timed.OnMagellanEvent(0, reinterpret_cast<long>(zoom));
    EXPECT_DOUBLE_EQ(m_timed.GetScale(), 4.0 * 1.5);
    const double out[6] = {0, 0, 0, 0, 0, -50};
    m_timed.OnMagellanEvent(0, reinterpret_cast<long>(out));
    EXPECT_DOUBLE_EQ(m_timed.GetScale(), 4.0);
}

} // namespace

namespace {

// Notes the scrolls the window tells its processes of.
class ScrollListener final : public PrProcess
{
public:
    explicit ScrollListener(PrManager& manager) : PrProcess(&manager, 9436) {}
    bool OnWndMsg(unsigned message, unsigned long wParam, long lParam, long*) override
    {
        if (message == viewmsg::scrolled)
            scrolls.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
        return false;
    }
    std::vector<std::pair<int, int>> scrolls;
};

} // namespace

TEST_F(D3WindowViewTest, AScrollPansByItsPixelsAndTellsTheProcesses)
{
    ScrollListener listener(m_processes);
    m_processes.Run(&listener, false);
    const MbCartPoint3D origin = Placement().GetOrigin();
    const int redraws = m_timed.GetRedrawCount();

    m_timed.ScrollNotification(0, 0);
    EXPECT_TRUE(Placement().GetOrigin().IsSame(origin, 1e-12)) << "no size, no pan";
    EXPECT_EQ(m_timed.GetRedrawCount(), redraws);

    m_timed.ScrollNotification(8, -4); // 4 pixels per unit: 2 units right, 1 down
    const MbVector3D moved = Placement().GetOrigin() - origin;
    EXPECT_NEAR(moved.x, 2.0, 1e-9);
    EXPECT_NEAR(moved.z, -1.0, 1e-9);
    EXPECT_EQ(listener.scrolls, (std::vector<std::pair<int, int>>{{0, 0}, {8, -4}}));
    m_processes.StopProcess(listener);
}

TEST_F(D3WindowViewTest, EndingAShiftOutsideASketchDrawsNothingMore)
{
    const int redraws = m_timed.GetRedrawCount();
    m_timed.EndManualShift();
    m_timed.BeginManualShift();
    m_timed.EndManualShift();
    EXPECT_FALSE(m_timed.IsManualShift());
    EXPECT_EQ(m_timed.GetRedrawCount(), redraws);
}
