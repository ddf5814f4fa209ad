#include "PickFixture.h"

#include "partmodel3d/IfAnySurface.h"
#include "partmodel3d/IfPickOut.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "prefstore/CfgOpt3D.h"
#include "prefstore/EnvDrawOpt.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Editor/IfD3AssemblyEditor.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"

namespace {

using VisualEditorTest = PickFixture;

// The front face of the box, as a pick finds it.
CompTrObject<IfSomething> FrontFace(PickFixture& fixture, IObjPicker& picker, D3Window& window,
                                    IfComponent& top)
{
    window.SetDrawMode(3);
    return picker.FindNearestObject(window, {100, 75}, PickerInput::mouse, nullptr, nullptr, &top);
}

} // namespace

TEST_F(VisualEditorTest, AnswersItsInterfaceNumbers)
{
    const void* self = m_editor.get();
    struct Row
    {
        unsigned id;
        const void* expected;
    };
    const D3DocumentVisualEditor& editor = *m_editor;
    const std::vector<Row> rows{
        {4001, static_cast<const IfD3VisualEditor*>(&editor)},
        {4004, static_cast<const IfD3ChooseManager*>(&editor)},
        {4005, static_cast<const IfD3DrawManager*>(&editor)},
        {4011, static_cast<const IfOGLPhantomManager*>(&editor)},
        {5000, static_cast<const IfSAEditor*>(&editor)},
        {4002, static_cast<const IfD3AssemblyEditor*>(&editor)},
        {0, static_cast<const IfD3Editor*>(&editor)},
        {4000, static_cast<const IfD3Editor*>(&editor)},
        {4003, static_cast<const IfD3SelectionManager*>(&editor)},
        {4006, nullptr},
        {4010, nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(editor.QueryInterfaceCast(row.id), row.expected) << row.id;
    (void)self;
}

TEST(VisualEditorLifetime, TwoReferencesAfterTheFactoryAndTheLastReleaseClearsChosenMarks)
{
    D3PaintManager paintManager;
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    IfD3VisualEditor* created = CreateD3DocumentVisualEditor(paintManager, *document, false);
    auto* editor = dynamic_cast<D3DocumentVisualEditor*>(created);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(paintManager.GetIfD3VisualEditor(false), created);
    EXPECT_EQ(editor->UseCount(), 2);
    EXPECT_EQ(editor->GetChooseGroupCount(), 1u);
    ASSERT_NE(editor->GetChooseGroup(ChooseIndex3D(0)), nullptr);
    EXPECT_EQ(editor->GetTmpObjects().Count(), 0u);
    EXPECT_EQ(editor->GetChooseTmpObjects().Count(), 0u);
    EXPECT_EQ(editor->GetPhantoms().Count(), 0u);
    EXPECT_TRUE(editor->GetHighlighted().empty());
    EXPECT_NE(editor->GetDeviationTool(), nullptr);
    EXPECT_NE(editor->GetCurvatureTool(), nullptr);
    EXPECT_TRUE(editor->IsNoname());

    // An origin plane chosen under index 0 carries the mark until the editor goes.
    IfComponent& top = *editor->GetTopComponent(false);
    SPtr<IfSomething> plane(top.GetDefaultObject(0));
    const CompTrObject<IfSomething> chosen(plane.get(), &top, &top);
    ASSERT_TRUE(editor->GetChooseGroup(ChooseIndex3D(0))->Add(chosen));
    IfPickOut* marks = QueryInterface<IfPickOut>(plane.get());
    ASSERT_NE(marks, nullptr);
    ASSERT_TRUE(marks->IsChoosen(top, ChooseIndex3D(0)));
    SPtr<IfComponent> keepTop(&top);

    created->Release();
    EXPECT_TRUE(marks->IsChoosen(top, ChooseIndex3D(0))) << "the paint manager still holds it";
    paintManager.SetD3Editor(nullptr);
    EXPECT_FALSE(marks->IsChoosen(top, ChooseIndex3D(0)));
    EXPECT_EQ(paintManager.GetIfD3VisualEditor(false), nullptr);
}

TEST_F(VisualEditorTest, PickerLocksNestAndANullPickerIsRefused)
{
    testkit::AssertReports reports;
    IObjPicker* standard = m_editor->GetObjPicker();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(m_editor->SetObjPicker(nullptr), nullptr);
    EXPECT_EQ(reports.Count("(0)"), 1u);
    auto first = m_editor->SetObjPicker(NewD3ObjPicker());
    auto second = m_editor->SetObjPicker(NewD3ObjPicker());
    first.reset();
    second.reset();
    EXPECT_EQ(m_editor->GetObjPicker(), standard);
}

TEST_F(VisualEditorTest, PenPerDrawingMode)
{
    D3Draw& tool = m_window.GetD3Tool();
    tool.GetEdOpts().select.SetSelectColor(0x11);
    tool.GetEdOpts().select.SetChooseColor3D(0, 0x22);
    tool.GetEdOpts().select.SetChooseColor3D(3, 0x33);
    const CompTrObject<IfSomething> face = FrontFace(*this, *m_editor->GetObjPicker(), m_window, Top());
    ASSERT_TRUE(face.obj);
    const CompTrObject<IfPainter3D> object(QueryInterface<IfPainter3D>(face.obj), face.component,
                                           face.editComponent);
    struct Case
    {
        int mode;
        int inverse;
        D3Pen pen;
    };
    const EnvDrawOpt& env = GetEnvDrawOpt();
    const std::vector<Case> cases{
        {0, 0, {D3Pen::Kind::system, 1, 0x22, 1, 0}},
        {0, 1, {D3Pen::Kind::system, 0, 0x22, 1, 2}},
        {1, 0, {D3Pen::Kind::system, 1, 0x11, 1, 0}},
        {2, 0, {D3Pen::Kind::own, -1, -1, 1, 0}},
        {3, 0, {D3Pen::Kind::hidden, -1, -1, 1, 0}},
        {4, 0, {D3Pen::Kind::system, 1, 0x22, 1, 0}},
        {5, 0, {D3Pen::Kind::system, 1, env.phantomColor, env.phantomWidth, env.phantomStyle}},
        {1003, 0, {D3Pen::Kind::system, 1, 0x33, 1, 0}},
    };
    for (const Case& c : cases) {
        GetCfgOpt3D().invHighlight.Set(c.inverse);
        tool.Log().Clear();
        m_editor->DrawObjectInCurrView(tool, object, dpGDIMode(c.mode));
        const DrawLogEntry* drawn = tool.Log().Last("DrawObject");
        ASSERT_NE(drawn, nullptr) << c.mode;
        EXPECT_EQ(drawn->state.pen, c.pen) << c.mode << " inverse " << c.inverse;
        EXPECT_EQ(drawn->value, c.mode);
    }
    GetCfgOpt3D().invHighlight.Set(0);

    testkit::AssertReports reports;
    tool.Log().Clear();
    tool.WantHidePen(7, 7);
    m_editor->DrawObjectInCurrView(tool, object, dpGDIMode(999));
    EXPECT_EQ(reports.Count(), 1u) << "a mode of no pen is reported";
    EXPECT_EQ(tool.Log().Last("DrawObject")->state.pen.width, 7) << "and the pen stays";
    tool.GetEdOpts().thickLines = true;
    m_editor->DrawObjectInCurrView(tool, object, dpGDIMode(1));
    EXPECT_EQ(tool.Log().Last("DrawObject")->state.pen.width, 2) << "thick lines";
}

TEST_F(VisualEditorTest, OverlaysDrawWithoutTheViewsRenderingAttributes)
{
    D3Draw& tool = m_window.GetD3Tool();
    const CompTrObject<IfSomething> face = FrontFace(*this, *m_editor->GetObjPicker(), m_window, Top());
    ASSERT_TRUE(m_editor->GetTmpObjects().Add(face));
    tool.SetAttributes(0xFFFFFFFFu);
    tool.Log().Clear();
    m_editor->DrawTmpObjectsInCurrView(tool);
    const DrawLogEntry* drawn = tool.Log().Last("DrawObject");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->state.attributes, 0xFFFFFFFFu & ~0x0017FFFCu) << "bits 2-18 and 20 cleared";
    EXPECT_EQ(tool.GetAttributes(), 0xFFFFFFFFu) << "given back after the group";

    // A single object in highlight mode keeps them.
    const CompTrObject<IfPainter3D> object(QueryInterface<IfPainter3D>(face.obj), face.component,
                                           face.editComponent);
    m_editor->DrawObjectInCurrView(tool, object, dpGDIMode(0));
    EXPECT_EQ(tool.Log().Last("DrawObject")->state.attributes, 0xFFFFFFFFu);
    EXPECT_TRUE(m_editor->GetTmpObjects().Detach(face));
}

TEST_F(VisualEditorTest, OneObjectHighlightedTwiceRedrawsOnce)
{
    const CompTrObject<IfSomething> face = FrontFace(*this, *m_editor->GetObjPicker(), m_window, Top());
    const CompWrObject<IfSomething> kept(face);
    const CompTrObject<IfPainter3D> object(QueryInterface<IfPainter3D>(face.obj), face.component,
                                           face.editComponent);
    const int before = m_window.GetRedrawCount();
    m_editor->Hightlight(&object);
    m_editor->Hightlight(&object);
    EXPECT_EQ(m_window.GetRedrawCount(), before + 1);
    EXPECT_EQ(m_window.GetLastRedrawFlags(), 353) << "draw type 6";
    EXPECT_EQ(m_window.GetD3Tool().Log().Count("NeedRender"), 0u) << "the model is not rendered again";

    m_window.GetD3Tool().Log().Clear();
    m_editor->EditorFrontDrawing(m_window);
    EXPECT_EQ(m_window.GetD3Tool().Log().Count("DrawObject"), 1u);

    m_editor->Hightlight(nullptr);
    EXPECT_EQ(m_window.GetRedrawCount(), before + 2) << "emptied: one redraw";
    m_editor->Hightlight(nullptr);
    EXPECT_EQ(m_window.GetRedrawCount(), before + 2) << "already empty: none";
    m_editor->Hightlight(&object);
    m_editor->ClearHightlight();
    EXPECT_TRUE(m_editor->GetHighlighted().empty());
    EXPECT_EQ(m_window.GetRedrawCount(), before + 3) << "clearing never redraws";
}

TEST_F(VisualEditorTest, WeightCentreIsTheMiddleOfTheModel)
{
    MbCartPoint3D centre;
    m_editor->GetWeightCentre(centre);
    EXPECT_TRUE(centre.IsSame(MbCartPoint3D(5, 10, 15), 1e-9));
}

TEST(VisualEditorGabarit, AnEmptyDocumentCentresOnTheOrigin)
{
    D3PaintManager paintManager;
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<PickingEditor> editor(new PickingEditor(paintManager, *document));
    MbCube box;
    editor->GetGabarit(box, true, false);
    EXPECT_TRUE(box.IsEmpty());
    MbCartPoint3D centre(1, 2, 3);
    editor->GetWeightCentre(centre);
    EXPECT_EQ(centre, MbCartPoint3D());
}

TEST_F(VisualEditorTest, OnlyAPlanarSurfaceBecomesTheCurrentPlanarObject)
{
    EXPECT_EQ(m_editor->GetCurrentPlanarObject(), nullptr);
    CompTrObject<IfSomething> face = FrontFace(*this, *m_editor->GetObjPicker(), m_window, Top());
    const CompWrObject<IfSomething> keep(face);
    face.editComponent = nullptr;
    m_editor->SetCurrentPlanarObject(&face, false);
    const CompTrObject<IfSomething>* current = m_editor->GetCurrentPlanarObject();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->obj, static_cast<IfSomething*>(QueryInterface<IfAnySurface>(face.obj)));
    EXPECT_EQ(current->editComponent, &Top()) << "the edit component when none is given";

    // An edge is no planar surface: nothing is current any more.
    m_window.SetDrawMode(0);
    const CompTrObject<IfSomething> edge = m_editor->FindNearestObject(
        m_window, At(MbCartPoint(WindowPixel({0, 0, 15}).x + 1, WindowPixel({0, 0, 15}).y)),
        PickerInput::mouse, nullptr, nullptr);
    ASSERT_EQ(int(GetPainterClass(edge.obj)), 22);
    m_editor->SetCurrentPlanarObject(&edge, false);
    EXPECT_EQ(m_editor->GetCurrentPlanarObject(), nullptr);
    m_editor->SetCurrentPlanarObject(&face, true);
    EXPECT_NE(m_editor->GetCurrentPlanarObject(), nullptr) << "kept until the editor goes";
}

TEST_F(VisualEditorTest, ABodyDrawsInItsOwnColourInModeTwo)
{
    MbRect all;
    all.Include(0, 0);
    all.Include(200, 150);
    const auto found = m_window.GetHits(all);
    ASSERT_EQ(found.size(), 1u);
    const CompTrObject<IfPainter3D> body(QueryInterface<IfPainter3D>(found[0].obj),
                                         found[0].component, found[0].editComponent);
    ASSERT_NE(body.obj, nullptr);
    BodyProperties* properties = GetBodyProperties(*body.component, body.obj, true);
    ASSERT_NE(properties, nullptr);
    D3Draw& tool = m_window.GetD3Tool();
    for (std::int32_t colour : {AdvancedColor::undefinedColor, std::int32_t(0x123456)}) {
        properties->colour.color = colour;
        tool.Log().Clear();
        m_editor->DrawObjectInCurrView(tool, body, dpGDIMode(2));
        const DrawLogEntry* drawn = tool.Log().Last("DrawObject");
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->state.pen, (D3Pen{D3Pen::Kind::own, -1, colour, 1, 0}));
    }
}
