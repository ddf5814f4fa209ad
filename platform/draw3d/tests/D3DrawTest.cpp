#include "draw3d/D3Draw.h"
#include "draw3d/D3DrawMatrixChanger.h"
#include "draw3d/ViewportWithDepth.h"
#include "geomix/operations/ElementarySolid.h"
#include "testkit/PlainObject.h"

#include "FrontView.h"

#include <gtest/gtest.h>

namespace {

SPtr<const MbSolid> Box10x20x30()
{
    SPtr<MbSolid> box;
    ElementarySolid(MbElementarySolidParams::Box(MbPlacement3D(), 10, 20, 30,
                                                 MbSNameMaker(SimpleName(3))),
                    box);
    return box;
}

// Offers every face, edge and vertex with a new object each, kinds 14, 17, 19.
struct Offer
{
    std::vector<std::pair<const MbTopologyItem*, IfSomething*>> given;

    SelectionItemOf Fn()
    {
        return [this](const MbTopologyItem& item, MbLineHit::Kind kind) {
            SPtr<IfSomething> object = testkit::NewPlainObject();
            given.emplace_back(&item, object.get());
            const std::uint8_t kinds[] = {pickkind::face, pickkind::edge, pickkind::vertex};
            return SelectionItem{object, kinds[int(kind)]};
        };
    }
};

class D3DrawPick : public ::testing::Test
{
protected:
    void SetUp() override { tool.SetDrawData(FrontViewData()); }

    std::vector<D3DrawHit> Pick(double x, double y, float aperture, HitDepthImage* image)
    {
        EXPECT_TRUE(tool.BeginSelection(x, y, image, aperture));
        tool.PushComponent(component.get());
        tool.SelectBody(box, offer.Fn());
        tool.PopComponent();
        std::vector<D3DrawHit> hits;
        EXPECT_EQ(tool.EndSelection(hits), 0);
        return hits;
    }

    D3Draw tool;
    SPtr<const MbSolid> box = Box10x20x30();
    SPtr<IfSomething> component = testkit::NewPlainObject();
    Offer offer;
};

std::size_t CountKind(const std::vector<D3DrawHit>& hits, std::uint8_t kind)
{
    return std::size_t(std::count_if(hits.begin(), hits.end(),
                                     [kind](const D3DrawHit& h) { return h.kind == kind; }));
}

} // namespace

TEST_F(D3DrawPick, FacesCrossedWithDepthsOfTheView)
{
    const FrontPixel centre = FrontViewPixel({5, 0, 15});
    const auto hits = Pick(centre.x, centre.y, 2.0f, nullptr);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(CountKind(hits, pickkind::face), 2u);
    std::vector<float> depths{hits[0].nearDepth, hits[1].nearDepth};
    std::sort(depths.begin(), depths.end());
    EXPECT_NEAR(depths[0], FrontViewPixel({5, 0, 15}).depth, 1e-6);
    EXPECT_NEAR(depths[1], FrontViewPixel({5, 20, 15}).depth, 1e-6);
    EXPECT_EQ(hits[0].component, component.get());
    EXPECT_FLOAT_EQ(hits[0].x, float(centre.x));
}

TEST_F(D3DrawPick, EdgesWithinTheApertureFrontAndBack)
{
    // One pixel right of the box's left side: the side's front and back edges along Z.
    const FrontPixel side = FrontViewPixel({0, 0, 15});
    const auto hits = Pick(side.x + 1, side.y, 2.0f, nullptr);
    ASSERT_EQ(CountKind(hits, pickkind::edge), 2u);
    EXPECT_EQ(CountKind(hits, pickkind::face), 2u);
    EXPECT_EQ(CountKind(hits, pickkind::vertex), 0u);
    // Outside the aperture nothing is met.
    EXPECT_TRUE(Pick(side.x - 3, side.y, 2.0f, nullptr).empty());
}

TEST_F(D3DrawPick, DepthImageOneRayPerAperturePixel)
{
    // The box's top edge runs through the image: rows below see the front face, rows above the
    // background.
    const FrontPixel top = FrontViewPixel({5, 0, 30});
    HitDepthImage image;
    Pick(top.x, top.y, 3.0f, &image);
    ASSERT_EQ(image.width, 7u);
    ASSERT_EQ(image.height, 7u);
    EXPECT_EQ(image.originX, int(top.x) - 3);
    EXPECT_EQ(image.originY, int(top.y) - 3);
    EXPECT_NEAR(image.At(3, 0), top.depth, 1e-6);
    EXPECT_FLOAT_EQ(image.At(3, 6), 1.0f);
}

TEST_F(D3DrawPick, TheModelPassGivesTheSameDepths)
{
    tool.BeginFrame();
    tool.DrawBody(box, nullptr);
    const FrontPixel centre = FrontViewPixel({5, 0, 15});
    std::vector<float> depths;
    ASSERT_TRUE(ViewportWithDepth(tool).Read(int(centre.x), int(centre.y), 2, 1, true, depths));
    ASSERT_EQ(depths.size(), 2u);
    EXPECT_NEAR(depths[0], centre.depth, 1e-6);
    EXPECT_FALSE(ViewportWithDepth(tool).Read(0, 0, 2, 2, false, depths));
    ASSERT_TRUE(ViewportWithDepth(tool).Read(0, 0, 1, 1, true, depths));
    EXPECT_FLOAT_EQ(depths[0], 1.0f);
}

TEST_F(D3DrawPick, AComponentMatrixMovesTheBody)
{
    MbMatrix3D move;
    move.Move(MbVector3D(20, 0, 0));
    {
        D3DrawMatrixChanger keep(tool);
        tool.GetDrawData().MultModelMatrix(move, true);
        const FrontPixel moved = FrontViewPixel({25, 0, 15});
        EXPECT_EQ(Pick(moved.x, moved.y, 1.0f, nullptr).size(), 2u);
    }
    EXPECT_TRUE(tool.GetDrawData().GetModelMatrix().IsSingle());
    const FrontPixel old = FrontViewPixel({5, 0, 15});
    EXPECT_EQ(Pick(old.x, old.y, 1.0f, nullptr).size(), 2u);
}

TEST_F(D3DrawPick, AFailedPassEndsWithMinusOneAndNoHits)
{
    tool.FailNextPasses(1);
    const FrontPixel centre = FrontViewPixel({5, 0, 15});
    ASSERT_TRUE(tool.BeginSelection(centre.x, centre.y, nullptr, 1.0f));
    EXPECT_FALSE(tool.BeginSelection(centre.x, centre.y, nullptr, 1.0f));
    tool.SelectBody(box, offer.Fn());
    std::vector<D3DrawHit> hits;
    EXPECT_EQ(tool.EndSelection(hits), -1);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Pick(centre.x, centre.y, 1.0f, nullptr).size(), 2u);
}

TEST_F(D3DrawPick, BoxSelectionTakesWhatLiesInside)
{
    MbCube whole(MbCartPoint3D(0, 0, 0), MbCartPoint3D(10, 20, 30));
    MbCube wide(MbCartPoint3D(-20, 0, 0), MbCartPoint3D(10, 20, 30));
    SPtr<IfSomething> inside = testkit::NewPlainObject();
    SPtr<IfSomething> across = testkit::NewPlainObject();
    const FrontPixel lo = FrontViewPixel({-1, 0, -1});
    const FrontPixel hi = FrontViewPixel({11, 0, 31});
    ASSERT_TRUE(tool.BeginBoxSelection(hi.x, hi.y, lo.x, lo.y));
    tool.SelectObjectBox(inside, whole);
    tool.SelectObjectBox(across, wide);
    std::vector<D3DrawHit> hits;
    ASSERT_EQ(tool.EndBoxSelection(hits), 0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.get(), inside.get());
}

TEST(D3DrawState, EveryCallIsLoggedWithTheStateAfterIt)
{
    D3Draw tool;
    SPtr<IfSomething> component = testkit::NewPlainObject();
    tool.SetAttributes(0x8004);
    tool.WantD3SystemPen(1, 0xFF, 2, 0);
    tool.PushComponent(component.get());
    tool.BeginGroup();
    tool.WantHidePen(1, 0);
    tool.EndGroup();
    tool.PopComponent();
    const DrawLogEntry* pen = tool.Log().Last("WantD3SystemPen");
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->state.pen, (D3Pen{D3Pen::Kind::system, 1, 0xFF, 2, 0}));
    EXPECT_EQ(pen->state.attributes, 0x8004u);
    const DrawLogEntry* hidden = tool.Log().Last("WantHidePen");
    EXPECT_TRUE(hidden->state.group);
    EXPECT_EQ(hidden->state.component, component.get());
    EXPECT_EQ(hidden->state.componentDepth, 1u);
    EXPECT_FALSE(tool.Log().Last("PopComponent")->state.group);
    EXPECT_EQ(tool.Log().Last("PopComponent")->state.componentDepth, 0u);
}

TEST(D3DrawState, OneCurrentToolAtATime)
{
    D3Draw::MakeNoCurrent();
    {
        D3Draw a;
        D3Draw b;
        a.MakeCurrent();
        EXPECT_EQ(D3Draw::GetCurrent(), &a);
        b.MakeCurrent();
        EXPECT_EQ(D3Draw::GetCurrent(), &b);
    }
    EXPECT_EQ(D3Draw::GetCurrent(), nullptr);
}

TEST(DrawLogTest, KeepsTheLatestCallsAndNothingWhileDisabled)
{
    DrawLog log;
    for (std::size_t i = 0; i < DrawLog::limit + 1; ++i)
        log.Add({"Call", nullptr, std::int64_t(i), {}});
    EXPECT_EQ(log.Entries().size(), DrawLog::limit / 2 + 1);
    EXPECT_EQ(log.Entries().back().value, std::int64_t(DrawLog::limit));
    log.SetEnabled(false);
    log.Add({"Other", nullptr, 0, {}});
    EXPECT_EQ(log.Count("Other"), 0u);
}
