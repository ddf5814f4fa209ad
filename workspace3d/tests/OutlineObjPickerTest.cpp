// Outline edges while a sketch is drawn over the model: testkit's cylinder (radius 3, height 7)
// seen across its axis, the sketch plane facing the viewer.
#include "PickFixture.h"

#include "partmodel3d/IfPartFace.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/ObjectKinds.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Editor/OutlineObjPicker.h"

namespace {

class OutlineObjPickerTest : public PickFixture
{
protected:
    OutlineObjPickerTest() : PickFixture(testkit::CylinderBody, "PickTestCylinder")
    {
        MbPlacement3D view;
        view.InitXY(MbCartPoint3D(0, 0, 3.5), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
        m_window.SetCurrentView(ViewProjection(view, 10.0));
        m_window.SetDrawMode(3);
        m_sketch.InitXY(MbCartPoint3D(0, -10, 0), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
    }

    MbPlacement3D m_sketch;
};

} // namespace

TEST_F(OutlineObjPickerTest, EachFaceGetsItsOutlinesOnceWhileThePickerLives)
{
    IObjPicker* standard = m_editor->GetObjPicker();
    auto outline = std::make_unique<OutlineObjPicker>(standard, m_sketch,
                                                      static_cast<IfD3DrawManager*>(m_editor.get()));
    OutlineObjPicker* picker = outline.get();
    std::unique_ptr<ISequencingOfActions> lock = m_editor->SetObjPicker(std::move(outline));

    for (int pick = 0; pick < 2; ++pick) {
        const CompTrObject<IfSomething> picked =
            m_editor->FindNearestObject(m_window, {100, 75}, PickerInput::mouse, nullptr, nullptr);
        EXPECT_TRUE(QueryInterface<IfPartFace>(picked.obj)) << "the wall";
        EXPECT_EQ(picker->GetOutlineCount(), 2u) << "the two side lines, made once";
        EXPECT_EQ(m_editor->GetChooseTmpObjects().Count(), 2u);
    }
    lock.reset();
    EXPECT_EQ(m_editor->GetObjPicker(), standard);
    EXPECT_EQ(m_editor->GetChooseTmpObjects().Count(), 0u) << "taken back with the picker";
    EXPECT_EQ(m_editor->GetTmpObjCount(), 0u);
}

TEST_F(OutlineObjPickerTest, AtTheSilhouetteTheOutlineEdgeIsPicked)
{
    IObjPicker* standard = m_editor->GetObjPicker();
    std::unique_ptr<ISequencingOfActions> lock = m_editor->SetObjPicker(std::make_unique<OutlineObjPicker>(
        standard, m_sketch, static_cast<IfD3DrawManager*>(m_editor.get())));
    // Half a pixel inside the wall's right side line (x = 3), at mid height.
    const CompTrObject<IfSomething> picked =
        m_editor->FindNearestObject(m_window, {129, 75}, PickerInput::mouse, nullptr, nullptr);
    const IfRefObject* named = QueryInterface<IfRefObject>(picked.obj);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetObjType(), otype::OutlineEdge);
    EXPECT_EQ(picked.component, &Top());
}

TEST_F(OutlineObjPickerTest, WithoutADrawManagerNoOutlinesAreMade)
{
    testkit::AssertReports reports;
    OutlineObjPicker picker(m_editor->GetObjPicker(), m_sketch, nullptr);
    EXPECT_EQ(reports.Count("(!!m_drawMng)"), 1u);
    const CompTrObject<IfSomething> picked =
        picker.FindNearestObject(m_window, {100, 75}, PickerInput::mouse, nullptr, nullptr, &Top());
    EXPECT_TRUE(QueryInterface<IfPartFace>(picked.obj));
    EXPECT_EQ(picker.GetOutlineCount(), 0u);
}
