// Temporary objects, choose-temporaries and phantoms of the visual editor, and its choose groups.
#include "PickFixture.h"

#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfPickOut.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/WrapperUtil.h"

namespace {

class TemporaryObjectsTest : public PickFixture
{
protected:
    // An origin plane (default object n) seen through the top component.
    CompTrObject<IfPainter3D> Plane(unsigned n) const
    {
        IfSomething* object = Top().GetDefaultObject(n);
        return CompTrObject<IfPainter3D>(QueryInterface<IfPainter3D>(object), &Top(), &Top());
    }
    static CompTrObject<IfSomething> AsSomething(const CompTrObject<IfPainter3D>& o)
    {
        return CompTrObject<IfSomething>(o.obj, o.component, o.editComponent);
    }
};

} // namespace

TEST_F(TemporaryObjectsTest, ChooseTemporariesAreTemporariesThatCanBePicked)
{
    const auto a = Plane(0);
    const auto b = Plane(1);
    m_editor->AddTmpObj(a);
    m_editor->AddChooseTmpObj(a); // already temporary: only the choose group grows
    m_editor->AddChooseTmpObj(b);
    EXPECT_EQ(m_editor->GetTmpObjCount(), 2u);
    EXPECT_EQ(m_editor->GetChooseTmpObjects().Count(), 2u);

    m_editor->DetachTmpObj(a);
    EXPECT_EQ(m_editor->GetTmpObjCount(), 1u);
    EXPECT_TRUE(m_editor->GetChooseTmpObjects().IsExist(AsSomething(a))) << "still choosable";
    m_editor->DetachChooseTmpObj(b);
    EXPECT_EQ(m_editor->GetTmpObjCount(), 0u);
    EXPECT_EQ(m_editor->GetChooseTmpObjects().Count(), 1u);
}

TEST_F(TemporaryObjectsTest, GetTmpObjPastTheEndEmptiesItsOut)
{
    m_editor->AddTmpObj(Plane(2));
    CompTrObject<IfSomething> out;
    ASSERT_TRUE(m_editor->GetTmpObj(out, 0));
    EXPECT_EQ(out.obj, static_cast<IfSomething*>(Plane(2).obj));
    EXPECT_EQ(out.component, &Top());
    EXPECT_FALSE(m_editor->GetTmpObj(out, m_editor->GetTmpObjCount()));
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(TemporaryObjectsTest, PhantomChangesMarkTheModelBoxDirty)
{
    const CompTrObject<IfSomething> phantom = AsSomething(Plane(0));
    struct Step
    {
        std::function<void()> run;
        std::size_t count;
    };
    const std::vector<Step> steps{
        {[&] { m_editor->AddPhantom(phantom); }, 1},
        {[&] { m_editor->AddPhantom(phantom); }, 1},
        {[&] { m_editor->DetachPhantom(phantom); }, 0},
        {[&] { m_editor->FlushPhantoms(); }, 0},
    };
    for (const Step& step : steps) {
        m_document->SetDirtyGabarit(Dirty::none);
        step.run();
        EXPECT_EQ(m_editor->GetPhantoms().Count(), step.count);
        EXPECT_TRUE(m_document->IsDirtyGabarit()) << "also when the group did not change";
    }
}

TEST_F(TemporaryObjectsTest, PhantomsAreDrawnByTheirPaintersInViewModeThreeInTheEditComponent)
{
    D3Draw& tool = m_window.GetD3Tool();
    m_editor->DrawOGLPhantoms(tool);
    EXPECT_EQ(tool.Log().Count("DrawObject"), 0u) << "no phantoms, nothing drawn";
    m_editor->AddPhantom(AsSomething(Plane(1)));
    m_editor->AddPhantom(AsSomething(Plane(0)));
    m_editor->DrawOGLPhantoms(tool);
    const std::vector<const DrawLogEntry*> drawn = tool.Log().Find("DrawObject");
    ASSERT_EQ(drawn.size(), 2u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i]->object, static_cast<const IfSomething*>(Plane(i == 0 ? 1 : 0).obj));
        EXPECT_EQ(drawn[i]->value, 3);
        EXPECT_EQ(drawn[i]->state.component, &Top());
    }
    EXPECT_EQ(tool.GetState().componentDepth, 0u);
}

TEST_F(TemporaryObjectsTest, ChooseGroupMarksItsMembersAndKeepsShellThreads)
{
    D3PartChooseGroup& group = *m_editor->GetChooseGroup(ChooseIndex3D(0));
    const CompTrObject<IfSomething> plane = AsSomething(Plane(0));
    IfPickOut& marks = *QueryInterface<IfPickOut>(plane.obj);

    struct Step
    {
        std::function<bool()> run;
        bool answer;
        bool chosen;
    };
    const std::vector<Step> steps{
        {[&] { return group.Add(plane); }, true, true},
        {[&] { return group.Add(plane); }, false, true}, // once
        {[&] { return group.Detach(plane); }, true, false},
        {[&] { return group.Detach(plane); }, false, false},
        {[&] { return group.Add(plane); }, true, true},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(), step.answer);
        EXPECT_EQ(marks.IsChoosen(Top(), ChooseIndex3D(0)), step.chosen);
    }

    // The body of the box, chosen whole, by its shell thread.
    CompTrObject<IfSomething> body(nullptr, &Top(), &Top());
    m_window.SetDrawMode(3);
    body = m_editor->FindNearestObject(m_window, {100, 75}, PickerInput::mouse, nullptr, nullptr);
    ASSERT_TRUE(WrapperUtil::GetShellThreadByWrapper(body, 2));
    const unsigned thread = QueryInterface<IfShellThreadWrapper>(body.obj)->GetShellThreadId();
    EXPECT_TRUE(group.AddShellThread(thread, &Top()));
    EXPECT_FALSE(group.AddShellThread(thread, &Top())) << "once";
    EXPECT_TRUE(group.IsShellThreadChosen(thread, &Top()));

    group.Flush();
    EXPECT_FALSE(marks.IsChoosen(Top(), ChooseIndex3D(0))) << "flush clears the marks";
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_TRUE(group.IsShellThreadChosen(thread, &Top())) << "and keeps the shell threads";
    EXPECT_TRUE(group.RemoveShellThread(thread, &Top()));
    EXPECT_FALSE(group.IsShellThreadChosen(thread, &Top()));

    // A wrapper of the thread as a member counts as the thread chosen.
    ASSERT_TRUE(group.Add(body));
    EXPECT_TRUE(group.IsShellThreadChosen(thread, &Top()));
    group.Flush();
}

TEST_F(TemporaryObjectsTest, GdiPhantomsOnlyAskTheViewsToRepaint)
{
    const int before = m_paintManager.GetOGLInvalidations();
    m_editor->DrawGDIPhantomInAllViews(Plane(0));
    EXPECT_EQ(m_paintManager.GetOGLInvalidations(), before + 1);
    EXPECT_EQ(m_window.GetRedrawCount(), 0);
}
