#include "PickFixture.h"

#include "diagkit/Assert.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "testkit/AssertReports.h"
#include "uishell/EdDocumentHost.h"
#include "uishell/KeyState.h"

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

TEST_F(D3WindowTest, RotationCentreByCtrlAndWhetherTheModelIsInView)
{
    m_window.InitDrawing();
    const MbCartPoint onFront = WindowPixel({2, 0, 5});
    struct Case
    {
        bool invert;
        bool ctrl;
        bool weight; // the model's centre, else the point under the cursor
    };
    for (const Case& c : {Case{false, false, true}, Case{false, true, false},
                          Case{true, true, true}, Case{true, false, false}}) {
        hostkeys::SetKeyDown(17, c.ctrl);
        MbCartPoint3D centre;
        EXPECT_TRUE(m_window.FindRotationCenter(onFront, centre, c.invert));
        if (c.weight)
            EXPECT_TRUE(centre.IsSame(MbCartPoint3D(5, 10, 15), 1e-9));
        else
            EXPECT_NEAR(centre.y, 0.0, 0.5) << "on the front face under the cursor";
    }
    hostkeys::SetKeyDown(17, false);
}

TEST_F(D3WindowTest, FacesOfOneBodyAddTheirBodyOnce)
{
    std::vector<ObjHit> faces;
    auto takeFaces = [&] {
        std::vector<ObjHit> hits;
        RayPickerParams params{100, 75};
        m_window.GetHits(params, hits);
        for (const ObjHit& hit : hits)
            if (hit.kind == 14)
                faces.push_back(hit);
    };
    takeFaces(); // the front and back faces
    MbPlacement3D side; // looking along -X at the box's middle: the right and left faces
    side.InitXY(MbCartPoint3D(5, 10, 15), MbVector3D(0, 1, 0), MbVector3D(0, 0, 1));
    m_window.SetCurrentView(ViewProjection(side, 4.0));
    takeFaces();
    ASSERT_GE(faces.size(), 3u);
    faces.resize(3);
    SortHitObjects(faces, false);
    std::size_t bodies = 0;
    for (const ObjHit& hit : faces)
        bodies += QueryInterface<IfShellThreadWrapper>(hit.obj) ? 1 : 0;
    EXPECT_EQ(bodies, 1u);
    EXPECT_EQ(faces.size(), 4u) << "three faces and their body";
}

TEST_F(D3WindowTest, CreationBindsTheEditorOfTheDocumentItShows)
{
    TaPaintManager other;       // a document of another kind
    D3PaintManager withoutEditor; // a 3D document whose editor is not made yet
    EdDocumentHost host(m_paintManager), otherHost(other), hostWithoutEditor(withoutEditor);
    const ItCreateContext none, ofOther{&otherHost}, ofNoEditor{&hostWithoutEditor}, ofPart{&host};
    struct Case
    {
        const char* what;
        const ItCreateContext* context;
        int answer;
        std::size_t reports;
    };
    const Case cases[] = {
        {"no context", nullptr, -1, 0},
        {"no document", &none, -1, 0},
        {"another kind of document", &ofOther, -1, 0},
        {"a 3D document without editor", &ofNoEditor, -1, 1},
        {"the part", &ofPart, 0, 0},
    };
    for (const Case& c : cases) {
        testkit::AssertReports reports;
        D3Window window(200, 150);
        EXPECT_EQ(window.OnCreate(c.context), c.answer) << c.what;
        EXPECT_EQ(window.GetD3Editor(false), c.answer == 0 ? m_editor.get() : nullptr) << c.what;
        EXPECT_EQ(reports.Count(), c.reports) << c.what << reports.Describe();
    }
    // A window bound already is reported and takes the document's editor.
    testkit::AssertReports reports;
    D3Window window(200, 150);
    window.SetD3Editor(m_editor.get());
    EXPECT_EQ(window.OnCreate(&ofPart), 0);
    EXPECT_EQ(reports.Count("(!m_editor)"), 1u);
}
