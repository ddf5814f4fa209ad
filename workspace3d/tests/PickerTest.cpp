// Picks through the window: the ray cast at the real box, ranked and chosen by the hit picker.
#include "PickFixture.h"

#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/IfShellThreadWrapper.h"

namespace {

class PickerTest : public PickFixture
{
protected:
    CompTrObject<IfSomething> Pick(const MbCartPoint& p, int drawMode)
    {
        m_window.SetDrawMode(drawMode);
        return m_picker->FindNearestObject(m_window, At(p), PickerInput::mouse, nullptr, nullptr,
                                           &Top());
    }
    static int ClassOf(const IfSomething* object)
    {
        return int(GetPainterClass(object));
    }

    std::unique_ptr<IObjPicker> m_picker = NewD3ObjPicker();
};

} // namespace

TEST_F(PickerTest, FacePixelPicksTheFrontFace)
{
    for (int mode : {0, 1, 2, 3}) {
        const CompTrObject<IfSomething> picked = Pick(WindowPixel({5, 0, 15}), mode);
        EXPECT_EQ(ClassOf(picked.obj), 21) << mode;
        EXPECT_TRUE(AllAtY(PointsOf(picked.obj), 0.0)) << mode;
        EXPECT_EQ(picked.component, &Top());
        EXPECT_EQ(picked.editComponent, &Top());
    }
    // Two faces, then the body they lie on, once.
    ASSERT_EQ(m_picker->GetHitCount(), 3u);
    CompTrObject<IfSomething> last;
    ASSERT_TRUE(m_picker->GetHit(2, last));
    EXPECT_TRUE(QueryInterface<IfShellThreadWrapper>(last.obj));
}

TEST_F(PickerTest, EdgePixelPicksTheFrontEdge)
{
    // Just inside the left side: its front edge ranks before the front face it bounds.
    const MbCartPoint p(WindowPixel({0, 0, 15}).x + 1, WindowPixel({0, 0, 15}).y);
    for (int mode : {0, 3}) {
        const CompTrObject<IfSomething> picked = Pick(p, mode);
        EXPECT_EQ(ClassOf(picked.obj), 22) << mode;
        EXPECT_TRUE(AllAtY(PointsOf(picked.obj), 0.0)) << mode;
    }
}

TEST_F(PickerTest, ABackEdgeBehindAFaceIsPassedOverWhenShadedAndTakenInWireframe)
{
    // Turned 30 degrees about Z: the back edge at (10, 20) lies behind the left face.
    MbPlacement3D place;
    const double c = std::sqrt(3.0) / 2.0;
    place.InitXY(MbCartPoint3D(0, 0, 15), MbVector3D(c, -0.5, 0), MbVector3D(0, 0, 1));
    m_window.SetCurrentView(ViewProjection(place, 10.0));
    // The edge's screen position: u = c * 10 - 0.5 * 20 from the view's origin.
    const MbCartPoint p(100.0 + (c * 10.0 - 10.0) * 10.0, 75.0);

    const CompTrObject<IfSomething> shaded = Pick(p, 3);
    EXPECT_EQ(ClassOf(shaded.obj), 21);
    const CompTrObject<IfSomething> wire = Pick(p, 0);
    ASSERT_EQ(ClassOf(wire.obj), 22);
    EXPECT_TRUE(AllAtY(PointsOf(wire.obj), 20.0));
}

TEST_F(PickerTest, NothingUnderTheCursorGivesTheEmptyObject)
{
    const CompTrObject<IfSomething> picked = Pick(MbCartPoint(5, 5), 3);
    EXPECT_TRUE(picked.IsEmpty());
    EXPECT_EQ(m_picker->GetHitCount(), 0u);
    CompTrObject<IfSomething> next(nullptr, &Top());
    EXPECT_FALSE(m_picker->GetNextObject(picked, next));
    EXPECT_TRUE(next.IsEmpty());
}

TEST_F(PickerTest, GetNextObjectWrapsAndACopyTargetGetsTheCandidates)
{
    std::unique_ptr<IObjPicker> copy = NewD3ObjPicker();
    m_window.SetDrawMode(3);
    const CompTrObject<IfSomething> first = m_picker->FindNearestObject(
        m_window, At(WindowPixel({5, 0, 15})), PickerInput::mouse, copy.get(), nullptr, &Top());
    ASSERT_EQ(copy->GetHitCount(), 3u);
    CompTrObject<IfSomething> step = first;
    std::vector<IfSomething*> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(copy->GetNextObject(step, step));
        seen.push_back(step.obj);
    }
    EXPECT_EQ(seen.back(), first.obj) << "the last candidate is followed by the first";
    CompTrObject<IfSomething> stranger;
    ASSERT_TRUE(copy->GetNextObject(stranger, step));
    EXPECT_EQ(step.obj, first.obj) << "an object not among them leads to the first";
}
