#include "ViewFixture.h"

#include "draw3d/MpSceneSC3D.h"
#include "geomix/MbAxis3D.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Windows/MpSceneSC3DHolder.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

using ManipulatorTest = ViewFixture;

// Each axis is +-e_k.
bool IsUnitCoordinateAxis(const MbVector3D& v)
{
    int ones = 0;
    for (double c : {v.x, v.y, v.z}) {
        if (std::abs(std::abs(c) - 1.0) < 1e-12)
            ++ones;
        else if (std::abs(c) > 1e-12)
            return false;
    }
    return ones == 1;
}

TEST(SnapPlacementToAxisTest, SeededRandomPlacementsSnapToRightHandedUnitFrames)
{
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    for (int i = 0; i < 500; ++i) {
        MbPlacement3D place;
        place.InitXY(MbCartPoint3D(), MbVector3D(component(random), component(random), component(random)),
                     MbVector3D(component(random), component(random), component(random)));
        const int axis = i % 3;
        MbVector3D x = place.GetAxisX(), y = place.GetAxisY(), z = place.GetAxisZ();
        impl::SnapPlacementToAxis(x, y, z, axis);
        SCOPED_TRACE(i);
        ASSERT_TRUE(IsUnitCoordinateAxis(x) && IsUnitCoordinateAxis(y) && IsUnitCoordinateAxis(z));
        EXPECT_TRUE(x.Cross(y).IsSame(z, 1e-12)) << "right-handed";
        EXPECT_NE(z.Dot(MbVector3D(axis == 0, axis == 1, axis == 2)), 0.0) << "Z along the axis";
    }
}

TEST(SnapPlacementToAxisTest, TheInPlaneAxisWithTheLargerOffAxisPartKeepsItsLargerComponent)
{
    // Snapping to Z: X leans mostly along +Y, so X becomes +Y and Y follows.
    MbVector3D x(0.3, 0.9, 0.1), y(-0.9, 0.3, 0.2), z(0.05, -0.1, 0.99);
    impl::SnapPlacementToAxis(x, y, z, 2);
    EXPECT_TRUE(z.IsSame(MbVector3D(0, 0, 1)));
    EXPECT_TRUE(x.IsSame(MbVector3D(0, 1, 0)));
    EXPECT_TRUE(y.IsSame(MbVector3D(-1, 0, 0)));

    // A Z axis lying in the plane snaps to +e_a.
    MbVector3D lx(0, 0, 1), ly(0, 1, 0), lz(-1e-11, 0, 0);
    impl::SnapPlacementToAxis(lx, ly, lz, 0);
    EXPECT_TRUE(lz.IsSame(MbVector3D(1, 0, 0)));
}

TEST_F(ManipulatorTest, TheWindowHoldsItsSceneAndItsEventsTurnTheView)
{
    ASSERT_NE(m_timed.GetMpScene(), nullptr);
    EXPECT_EQ(m_timed.GetMpScene()->GetScene().GetSize(), 15.0);
    EXPECT_EQ(m_timed.GetMpScene()->GetDispatcher().GetId(), 62205u);
    EXPECT_NEAR(m_timed.GetMpScene()->GetRotateStep(),
                GetCfgStepRotateDetail() * std::numbers::pi / 180.0, 1e-15);

    m_timed.redrawCost = vexlor::clock::Ms(3);
    MpEvent isometry;
    isometry.code = 100;
    long result = 1;
    ASSERT_TRUE(m_timed.OnWndMsg(1686, 0, reinterpret_cast<long>(&isometry), &result));
    EXPECT_EQ(result, 0);
    m_clock.RunOut();
    EXPECT_TRUE(m_timed.IsCurrentViewIsometry());
    EXPECT_TRUE(SameAxes(Placement(), ViewProjectionContainer::GetStandartPlace(6)));

    // Snap to Z seen from the opposite side: Z and X reverse.
    MpEvent snap;
    snap.code = 106;
    snap.oppositeSide = true;
    m_listener.directions.clear();
    m_timed.HandleMpEvent(snap);
    m_clock.RunOut();
    EXPECT_TRUE(Placement().GetAxisZ().IsSame(MbVector3D(0, 0, -1), 1e-9));
    EXPECT_TRUE(IsUnitCoordinateAxis(Placement().GetAxisX()));
    ASSERT_EQ(m_listener.directions.size(), 1u);
    EXPECT_TRUE(m_listener.directions[0].IsSame(MbVector3D(0, 0, -1), 1e-12));
    EXPECT_EQ(m_timed.GetCurrentView().GetProjectionIndex(), ProjectionIndex(1)) << "the back";

    // A flip turns a half turn about a world axis.
    MpEvent flip;
    flip.code = 102;
    flip.flip = true;
    const MbPlacement3D before = Placement();
    m_timed.HandleMpEvent(flip);
    m_clock.RunOut();
    EXPECT_TRUE(Placement().GetAxisX().IsSame(-before.GetAxisX(), 1e-9)) << "about world Z";
    EXPECT_TRUE(Placement().GetAxisZ().IsSame(before.GetAxisZ(), 1e-9));

    MpEvent turn;
    turn.code = 115;
    turn.axis = MbAxis3D(MbCartPoint3D(5, 10, 15), MbVector3D(0, 1, 0));
    turn.angle = 0.25;
    MbPlacement3D expected = Placement();
    expected.Rotate(turn.axis, 0.25);
    m_timed.HandleMpEvent(turn);
    m_clock.RunOut();
    EXPECT_TRUE(SameAxes(Placement(), expected));
}

TEST_F(ManipulatorTest, WithRotationDisabledOnlyCode116IsHandled)
{
    m_timed.SetModelRotationDisabled(true);
    for (int code : {100, 102, 108, 114, 115}) {
        MpEvent event;
        event.code = code;
        event.angle = 0.3;
        m_timed.HandleMpEvent(event);
    }
    m_clock.RunOut();
    EXPECT_EQ(Placement(), FrontView(4.0).GetPlacement());
    EXPECT_TRUE(m_listener.directions.empty()) << "no notification";
    MpEvent none;
    none.code = 116;
    m_timed.HandleMpEvent(none);
    EXPECT_EQ(m_listener.directions.size(), 1u) << "116 turns nothing but tells the processes";
    EXPECT_EQ(m_timed.OnMpEvents(0, 0), 0);
}

TEST_F(ManipulatorTest, AreaAndLocationChangesReachTheSceneAndTheProcesses)
{
    const int redraws = m_timed.GetRedrawCount();
    std::optional<bool> answer;
    ASSERT_TRUE(m_timed.OnCmdMsg(5610, nullptr, &answer));
    EXPECT_EQ(m_timed.GetRedrawCount(), redraws + 1);
    EXPECT_EQ(m_timed.GetMpScene()->GetScene().GetPosition()[2], 200);
    ASSERT_TRUE(m_timed.OnCmdMsg(5654, nullptr, &answer));
    const auto& trace = m_processes.GetTrace();
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const PrTraceEntry& e) {
                  return e.kind == PrTraceEntry::command && (e.value == 5610 || e.value == 5654);
              }),
              2);
}

} // namespace
