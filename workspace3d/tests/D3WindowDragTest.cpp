#include "ViewFixture.h"

#include "geomix/MbAxis3D.h"
#include "uishell/HostCursor.h"
#include "uishell/KeyState.h"
#include "uishell/NativeMessages.h"

#include <numbers>

namespace {

class D3WindowDragTest : public ViewFixture
{
protected:
    ~D3WindowDragTest() override
    {
        hostkeys::SetKeyDown(18, false);
        vexlor::RemoveMessages(&m_timed);
    }
    void Post(unsigned message, int x = 0, int y = 0, unsigned long wParam = 0)
    {
        vexlor::PostMessage(&m_timed, message, wParam, long((y << 16) | (x & 0xFFFF)));
    }
    // Dispatches what the loop left in the queue, as the host's own loop would.
    void DrainQueue()
    {
        vexlor::NativeMessage message;
        while (vexlor::TakeMessage(message))
            vexlor::DispatchMessage(message);
    }
    const MbCartPoint start{100, 75};
};

TEST_F(D3WindowDragTest, EscapeUnmovedEndsWithoutAButtonUp)
{
    const int cursor = vexlor::GetCursor();
    Post(256, 0, 0, 27);
    Post(512, 150, 75); // after the loop ended: never seen by it
    EXPECT_TRUE(m_timed.ManualRotateProcessing(0, start));
    EXPECT_EQ(m_timed.GetMButtonUps(), 0);
    EXPECT_EQ(Placement(), FrontView(4.0).GetPlacement());
    EXPECT_TRUE(m_timed.IsClickWithoutDrag());
    EXPECT_FALSE(m_timed.IsManualShift());
    EXPECT_EQ(vexlor::GetCapture(), nullptr);
    EXPECT_EQ(vexlor::GetCursor(), cursor) << "the cursor is put back";
    EXPECT_TRUE(vexlor::HasMessages());
}

TEST_F(D3WindowDragTest, ADragTurnsTheViewAndTheReleaseArrivesOnce)
{
    MbCartPoint3D centre;
    m_timed.FindRotationCenter(start, centre, false);
    Post(513, 100, 75); // swallowed
    Post(512, 110, 75);
    Post(257);          // swallowed
    Post(517, 110, 75);
    Post(1556);         // after the release: left for the host's loop
    EXPECT_TRUE(m_timed.ManualRotateProcessing(0, start));
    EXPECT_TRUE(m_timed.received.empty()) << "nothing reached the window during the drag";
    DrainQueue();
    EXPECT_EQ(m_timed.received, (std::vector<unsigned>{1556, 517}))
        << "517 arrives once, posted again behind what waited";

    MbPlacement3D expected = FrontView(4.0).GetPlacement();
    expected.Rotate(MbAxis3D(centre, expected.GetAxisY() * -10.0), 10 * 0.75 * Math::DEGRAD);
    EXPECT_TRUE(SameAxes(Placement(), expected));
    EXPECT_EQ(m_timed.GetMButtonUps(), 1);
    EXPECT_FALSE(m_timed.IsClickWithoutDrag());
    ASSERT_FALSE(m_listener.directions.empty());
    EXPECT_TRUE(m_listener.directions.back().IsSame(Placement().GetAxisZ(), 1e-12));
}

TEST_F(D3WindowDragTest, WithinThreePixelsItIsStillAClickButTheViewTurns)
{
    for (const auto& [x, y, click] : {std::tuple{103, 72, true}, std::tuple{104, 75, false},
                                      std::tuple{100, 79, false}}) {
        SCOPED_TRACE(x * 1000 + y);
        m_timed.SetCurrentView(FrontView(4.0));
        Post(512, x, y);
        Post(1556);
        m_timed.ManualRotateProcessing(1, start);
        EXPECT_EQ(m_timed.IsClickWithoutDrag(), click);
        EXPECT_FALSE(SameAxes(Placement(), FrontView(4.0).GetPlacement()));
        EXPECT_EQ(m_timed.received.front(), 514u) << "bit 0 sends the left-button-up first";
        m_timed.received.clear();
        DrainQueue();
    }
}

TEST_F(D3WindowDragTest, WithAltTheViewTurnsAboutItsOwnAxis)
{
    hostkeys::SetKeyDown(18, true);
    Post(512, 150, 75);  // from the client centre's right...
    Post(512, 100, 125); // ...to below it: a quarter turn
    Post(256, 0, 0, 27);
    m_timed.ManualRotateProcessing(0, MbCartPoint(150, 75));
    EXPECT_TRUE(Placement().GetAxisZ().IsSame(FrontView(4.0).GetPlacement().GetAxisZ(), 1e-12));
    EXPECT_NEAR(Placement().GetAxisX().Dot(FrontView(4.0).GetPlacement().GetAxisX()), 0.0, 1e-12);
}

TEST(ScreenRotationAngleTest, SignedAngleSeenFromTheCentre)
{
    const MbCartPoint centre(0, 0);
    EXPECT_NEAR(D3Window::ScreenRotationAngle(centre, {10, 0}, {0, 10}), std::numbers::pi / 2, 1e-15);
    EXPECT_NEAR(D3Window::ScreenRotationAngle(centre, {10, 0}, {0, -10}), -std::numbers::pi / 2,
                1e-15);
    EXPECT_EQ(D3Window::ScreenRotationAngle(centre, {10, 0}, {0, 0}), 0.0);
    EXPECT_EQ(D3Window::ScreenRotationAngle(centre, {10, 0}, {20, 1e-17}), 0.0);
}

} // namespace
