#include "PickFixture.h"

#include "diagkit/Assert.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "testkit/AssertReports.h"

namespace {

using D3WindowTest = PickFixture;

} // namespace

TEST_F(D3WindowTest, ProjectsAndUnprojectsAsTheViewsClosedForm)
{
    for (const MbCartPoint3D& p : {MbCartPoint3D(0, 0, 0), MbCartPoint3D(10, 20, 30),
                                   MbCartPoint3D(2.5, -4, 17)}) {
        MbCartPoint3D window;
        ASSERT_TRUE(m_window.ProjectPoint(p, window));
        const MbCartPoint expected = WindowPixel(p);
        EXPECT_NEAR(window.x, expected.x, 1e-9);
        EXPECT_NEAR(window.y, 150.0 - expected.y, 1e-9) << "the tool's viewport has y up";
        MbCartPoint3D back;
        ASSERT_TRUE(m_window.UnProjectPoint(window, back));
        EXPECT_TRUE(back.IsSame(p, 1e-9));

        MbCartPoint3D onPlane;
        m_window.ConvertLogPosToParPlane(expected, MbCartPoint3D(0, 7, 0), onPlane);
        EXPECT_TRUE(onPlane.IsSame(MbCartPoint3D(p.x, 7, p.z), 1e-9));
    }
    MbRect rect;
    m_window.TransformCubeToScreen(MbCube(MbCartPoint3D(0, 0, 0), MbCartPoint3D(10, 20, 30)), rect);
    EXPECT_NEAR(rect.left, WindowPixel({0, 0, 0}).x, 1e-9);
    EXPECT_NEAR(rect.top, WindowPixel({0, 0, 0}).y, 1e-9);
    EXPECT_NEAR(rect.bottom, WindowPixel({0, 0, 30}).y, 1e-9);
    MbVector3D v;
    m_window.VectorScreenToWorld(8, 4, v);
    EXPECT_TRUE((MbCartPoint3D() + v).IsSame(MbCartPoint3D(2, 0, 1), 1e-12));
}

TEST_F(D3WindowTest, PlaneConversionsWithAndWithoutAPlane)
{
    testkit::AssertReports reports;
    MbCartPoint point = WindowPixel({3, 0, 4});
    m_window.ConvertDPtoPP(point, nullptr);
    EXPECT_EQ(reports.Count("(place3D)"), 1u);
    EXPECT_NEAR(point.x, WindowPixel({3, 0, 4}).x, 1e-12) << "nothing changes";

    MbPlacement3D front; // the XZ plane, X along x, Y along z
    front.InitXY(MbCartPoint3D(0, 5, 0), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
    m_window.ConvertDPtoPP(point, &front);
    EXPECT_NEAR(point.x, 3.0, 1e-9);
    EXPECT_NEAR(point.y, 4.0, 1e-9);

    MbCartPoint missed = WindowPixel({3, 0, 4});
    MbPlacement3D edgeOn; // the XY plane seen edge-on: every ray runs along it
    m_window.ConvertDPtoPP(missed, &edgeOn);
    EXPECT_EQ(missed.x, 0.0);
    EXPECT_EQ(missed.y, 0.0);

    MbRect rect;
    m_window.GetWindowRect(rect, nullptr);
    EXPECT_TRUE(rect.IsEmpty());
    m_window.GetWindowRect(rect, &edgeOn);
    EXPECT_TRUE(rect.IsEmpty()) << "every corner's ray misses a plane seen edge-on";
    m_window.GetWindowRect(rect, &front);
    EXPECT_NEAR(rect.left, 5.0 - 25.0, 1e-9);
    EXPECT_NEAR(rect.right, 5.0 + 25.0, 1e-9);
    EXPECT_NEAR(rect.bottom, 15.0 - 18.75, 1e-9);
    EXPECT_NEAR(rect.top, 15.0 + 18.75, 1e-9);
}

TEST_F(D3WindowTest, ARayQueryTriesAgainAfterAFailedPass)
{
    m_window.GetD3Tool().FailNextPasses(2);
    RayPickerParams params;
    const MbCartPoint centre = WindowPixel({5, 0, 15});
    params.x = centre.x;
    params.y = centre.y;
    std::vector<ObjHit> hits;
    m_window.GetHits(params, hits);
    EXPECT_EQ(m_editor->passes, 3);
    EXPECT_EQ(hits.size(), 2u) << "the third pass gives the two faces";
    EXPECT_EQ(params.y, 150.0 - int(centre.y)) << "the point handed on in viewport pixels";

    m_window.GetD3Tool().FailNextPasses(3);
    m_window.GetHits(params = RayPickerParams{centre.x, centre.y}, hits);
    EXPECT_EQ(m_editor->passes, 6) << "three tries at most";
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(D3Draw::GetCurrent(), nullptr) << "no tool was current before";

    m_window.BeginManualShift();
    m_window.GetHits(params = RayPickerParams{centre.x, centre.y}, hits);
    EXPECT_EQ(m_editor->passes, 6) << "nothing while the view is shifted";
}

TEST_F(D3WindowTest, BoxHitsTakeExactlyTheBodiesInside)
{
    struct Case
    {
        MbCartPoint3D from, to;
        std::size_t found;
    };
    for (const Case& c : {Case{{-1, 0, -1}, {11, 0, 31}, 1}, Case{{1, 0, -1}, {11, 0, 31}, 0},
                          Case{{-1, 0, -1}, {11, 0, 29}, 0}}) {
        MbRect rect;
        rect.Include(WindowPixel(c.from).x, WindowPixel(c.from).y);
        rect.Include(WindowPixel(c.to).x, WindowPixel(c.to).y);
        const auto found = m_window.GetHits(rect);
        ASSERT_EQ(found.size(), c.found);
        if (c.found)
            EXPECT_TRUE(QueryInterface<IfShellThreadWrapper>(found[0].obj));
    }
    MbRect flat;
    flat.Include(0, 10);
    flat.Include(200, 10);
    EXPECT_TRUE(m_window.GetHits(flat).empty()) << "a rectangle without height";
}

TEST_F(D3WindowTest, NearestPointFindsAModelOffToOneSideInTheNeighbouringBlocks)
{
    m_window.InitDrawing();
    // 5 pixels left of the box's left side: the centre block misses it, a neighbour finds it.
    const MbCartPoint beside = WindowPixel({-1.25, 0, 15});
    MbCartPoint3D found;
    ASSERT_TRUE(m_window.FindNearestPointInModelToMouseAxis(beside, found));
    EXPECT_NEAR(found.y, 0.0, 0.5) << "on the front face";
    EXPECT_GT(found.x, 0.0);
    EXPECT_EQ(m_editor->passes, 0) << "found in the depth blocks, no selection pass";

    // Far from the box, the whole viewport is read.
    ASSERT_TRUE(m_window.FindNearestPointInModelToMouseAxis(MbCartPoint(5, 5), found));
    EXPECT_NEAR(found.y, 0.0, 0.5);
    EXPECT_EQ(m_editor->passes, 0);
}

TEST_F(D3WindowTest, NearestPointWithoutADrawnModelAsksTheSelectionPass)
{
    // No frame drawn: the depth buffer is empty; the pass finds the point on the box nearest to
    // the cursor's axis, which passes 5 units beyond its left side.
    MbCartPoint3D found;
    ASSERT_TRUE(m_window.FindNearestPointInModelToMouseAxis(WindowPixel({-5, 0, 15}), found));
    EXPECT_EQ(m_editor->passes, 1);
    EXPECT_NEAR(found.x, 0.0, 1e-6);
    EXPECT_NEAR(found.z, 15.0, 0.3);
}
