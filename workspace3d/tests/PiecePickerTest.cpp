// Pieces of edges: two instances of the box part, the second moved so that its vertical edge
// crosses the first's top front edge at x = 4; the window looks at them from the front.
#include "PickFixture.h"

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/ObjectCutter.h"
#include "partmodel3d/PickKind.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/D3PiecePicker.h"

namespace {

class PiecePickerTest : public ::testing::Test
{
protected:
    PiecePickerTest()
    {
        auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
        m_registration =
            registrar.Register(testkit::BodyKind("PieceTestBox", testkit::BoxBody));
        SPtr<PartObject> box = registrar.CreateByClassName("PieceTestBox", *m_part->GetUniqueName());
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      m_part.Top(), {box.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
        m_window.SetCurrentView(FrontView());
        m_window.SetD3Editor(m_editor.get());
        m_window.SetDrawMode(0);
    }
    ~PiecePickerTest() override { m_window.SetD3Editor(nullptr); }

    void Insert(const MbCartPoint3D& at) { InsertInstance(Top(), *m_part, at); }
    static ViewProjection FrontView()
    {
        MbPlacement3D place;
        place.InitXY(MbCartPoint3D(5, 0, 15), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
        return ViewProjection(place, 4.0);
    }
    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }

    // Picks through the editor's picker with the given piece mode at model point (2, 0, 30).
    CompTrObject<IfSomething> PickTopEdge(unsigned pieceMode)
    {
        m_editor->params.m_pieceMode = chain::AutoCollectPieceMode(pieceMode);
        return m_editor->FindNearestObject(m_window, {88, 15}, PickerInput::mouse, nullptr,
                                           nullptr);
    }
    static std::pair<double, double> XRange(const IfSomething* object)
    {
        const IfAnyCurve* curve = QueryInterface<IfAnyCurve>(object);
        if (!curve || !curve->GetCurve())
            return {NAN, NAN};
        const double a = curve->GetCurve()->GetLimitPoint(1).x;
        const double b = curve->GetCurve()->GetLimitPoint(2).x;
        return {std::min(a, b), std::max(a, b)};
    }

    model::builder::impl::PartObjectRegistrar::Registration m_registration;
    testkit::HeldDocument m_part{SysDocumentType::dt_3DPart};
    D3Document* m_assembly = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    D3PaintManager m_paintManager;
    SPtr<PickingEditor> m_editor = SPtr<PickingEditor>(new PickingEditor(m_paintManager, *m_assembly));
    D3Window m_window{200, 150};
};

} // namespace

TEST_F(PiecePickerTest, CrossedEdgesGiveThePieceUnderTheCursorInPieceModeOnly)
{
    Insert(MbCartPoint3D(0, 0, 0));
    Insert(MbCartPoint3D(4, 0, 10));

    const CompTrObject<IfSomething> piece = PickTopEdge(0);
    const chain::IfCurvePiece* cut = QueryInterface<chain::IfCurvePiece>(piece.obj);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->GetCutData().IsCut());
    EXPECT_EQ(XRange(piece.obj), std::make_pair(0.0, 4.0));
    EXPECT_EQ(piece.editComponent, &Top());

    const CompTrObject<IfSomething> whole = PickTopEdge(1);
    EXPECT_EQ(QueryInterface<chain::IfCurvePiece>(whole.obj), nullptr);
    EXPECT_EQ(XRange(whole.obj), std::make_pair(0.0, 10.0));
}

TEST_F(PiecePickerTest, AnEdgeNothingCrossesStaysWhole)
{
    Insert(MbCartPoint3D(0, 0, 0));
    const CompTrObject<IfSomething> picked = PickTopEdge(0);
    EXPECT_EQ(QueryInterface<chain::IfCurvePiece>(picked.obj), nullptr);
    EXPECT_EQ(XRange(picked.obj), std::make_pair(0.0, 10.0));
    ASSERT_NE(GetObjectCutter(*m_editor), nullptr) << "the cutter is kept for the next pick";
}
