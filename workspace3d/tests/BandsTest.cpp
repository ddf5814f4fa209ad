// Selection bands drawn over a view: the rectangle and the lasso.
#include "PickFixture.h"

#include "testkit/AssertReports.h"
#include "workspace3d/Utilities/BandPolyline3D.h"
#include "workspace3d/Utilities/BandRect3D.h"

namespace {

class BandsTest : public PickFixture
{
protected:
    // The tool's calls of one drawing of the band.
    const DrawLog& Drawn(const AuxiliaryObject3D& band)
    {
        D3Draw& tool = m_window.GetD3Tool();
        tool.Log().Clear();
        band.GDIDrawing(tool, 5, ComponentDrawContext(&Top(), tool));
        return tool.Log();
    }
    std::size_t Lines(const DrawLog& log) const { return log.Count("LineTo"); }

    D3ShowRect& Rect(const SPtr<D3ShowRect>& band) const { return *band; }
};

} // namespace

TEST_F(BandsTest, RectangleMovesScalesAndDuplicates)
{
    SPtr<D3ShowRect> band = SelectionBand::RectBand::Create();
    EXPECT_EQ(band->UseCount(), 1);
    band->SetFirstPoint(10, 20);
    band->SetSecondPoint(30, 40);
    band->Move(0.5, -0.5);
    Rect_<int> r = band->GetRect();
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{11, 19, 31, 39})) << "halves away from zero";
    band->Scale(2.0, {1000, 1000});
    r = band->GetRect();
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{-9, -1, 31, 39}));

    SPtr<AuxiliaryObject3D> copy = band->Duplicate();
    auto* plain = dynamic_cast<D3ShowRect*>(copy.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<SelectionBand::RectBand*>(copy.get()), nullptr);
    r = plain->GetRect();
    EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2}), (std::array{0, 0, 0, 0}));
}

TEST_F(BandsTest, AReversedDragFillsThePositiveRectangleInItsOwnKind)
{
    struct Case
    {
        Rect_<int> corners;
        SelectionBand::Type type;
    };
    for (const Case& c : {Case{{10, 20, 30, 40}, SelectionBand::inside},
                          Case{{30, 40, 10, 20}, SelectionBand::touching}}) {
        SPtr<D3ShowRect> band = SelectionBand::RectBand::Create();
        band->SetFirstPoint(c.corners.x1, c.corners.y1);
        band->SetSecondPoint(c.corners.x2, c.corners.y2);
        EXPECT_EQ(band->GetRect().x1, c.corners.x1) << "kept unsorted";
        const DrawLog& log = Drawn(*band);
        const DrawLogEntry* fill = log.Last("FillRect");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->args, (std::vector<double>{10, 20, 20, 20, 1}));
        EXPECT_EQ(std::uint32_t(fill->value), SelectionBand::GetFillColor(c.type));
        EXPECT_EQ(log.Count("SetBlendedFill"), 2u);
        EXPECT_EQ(log.Last("LineTo")->state.pen.color, SelectionBand::GetPhantomColor(c.type));
        EXPECT_EQ(Lines(log), 4u) << "the closed outline";
    }
}

TEST_F(BandsTest, ShowingTwiceRepaintsOnceAndNoEditorIsReported)
{
    SPtr<D3ShowRect> band = SelectionBand::RectBand::Create();
    testkit::AssertReports reports;
    band->SetAsTmpObject(nullptr, true);
    EXPECT_EQ(reports.Count("(0)"), 1u);

    band->SetAsTmpObject(m_editor.get(), true);
    EXPECT_EQ(m_editor->GetTmpObjCount(), 1u);
    band->SetObjectVisible(false);
    const int before = m_paintManager.GetOGLInvalidations();
    band->SetShowPhantom(m_editor.get(), true);
    band->SetShowPhantom(m_editor.get(), true);
    EXPECT_EQ(m_paintManager.GetOGLInvalidations(), before + 1);
    band->SetAsTmpObject(m_editor.get(), false);
    EXPECT_EQ(m_editor->GetTmpObjCount(), 0u);
    EXPECT_FALSE(band->IsObjectVisible());
}

TEST_F(BandsTest, LassoDrawsLinesThenItsAreaFromTheThirdPoint)
{
    SPtr<BandPolyline3D> lasso(new BandPolyline3D(m_editor.get(), SelectionBand::inside));
    EXPECT_EQ(m_editor->GetTmpObjCount(), 1u) << "registered when made";
    lasso->SetCursorPoint({50, 50});
    EXPECT_EQ(Drawn(*lasso).Entries().size(), 0u) << "no points: nothing, even with a cursor";

    struct Step
    {
        MbCartPoint point;
        std::size_t lines;
        bool area;
    };
    const std::vector<Step> steps{{{0, 0}, 1, false}, {{10, 0}, 3, false}, {{10, 10}, 5, true}};
    for (const Step& step : steps) {
        lasso->AddPoint(step.point);
        lasso->SetCursorPoint({5, 20});
        const DrawLog& log = Drawn(*lasso);
        EXPECT_EQ(lasso->HasArea(), step.area);
        EXPECT_EQ(log.Count("FillRegion"), step.area ? 1u : 0u);
        const std::size_t rubber = log.Count("LineTo") - (step.area ? lasso->GetPoints().size() : 0);
        EXPECT_EQ(rubber, step.area ? 2u : step.lines);
        if (step.area)
            EXPECT_DOUBLE_EQ(log.Last("FillRegion")->args.back(), 50.0) << "the triangle's area";
    }

    lasso->Scale(2.0, {0, 0});
    EXPECT_EQ(lasso->GetPoints()[2].x, 20.0);
    EXPECT_EQ(lasso->GetCursorPoint().x, 5.0) << "the cursor stays";
    lasso->RemoveFromEditor();
    EXPECT_EQ(m_editor->GetTmpObjCount(), 0u);
}
