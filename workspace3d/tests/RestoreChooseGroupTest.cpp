// Putting the choice back after a sub-process, and gathering the selected objects.
#include "PickFixture.h"

#include "modelctl3d/Rebuild.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/SelectionType.h"
#include "workspace3d/Utilities/RestoreChooseGroup.h"

namespace {

class RestoreChooseGroupTest : public PickFixture
{
protected:
    PartRebuildResult& Part() const { return *Top().ReturnPartRebuildResult(); }
    // The face of the box's body at the position among its faces, seen through the top.
    CompTrObject<IfSomething> Face(std::size_t position) const
    {
        std::vector<const MbFace*> faces;
        model::rebuild::GetBodyBefore(Part(), nullptr)->GetFaces(faces);
        m_faces.push_back(model::FindBodyPrimitive(Top(), faces.at(position)->GetName()));
        return CompTrObject<IfSomething>(static_cast<IfPrimitive*>(m_faces.back().get()), &Top(),
                                         &Top());
    }
    CompTrObject<IfSomething> Plane(unsigned n) const
    {
        return CompTrObject<IfSomething>(Top().GetDefaultObject(n), &Top(), &Top());
    }
    std::vector<CompTrObject<IfSomething>> Chosen(ChooseIndex3D index) const
    {
        std::vector<CompTrObject<IfSomething>> objects;
        CompTrObject<IfSomething> object;
        for (std::size_t j = 0; m_editor->GetChoosed(object, index, j, false); ++j)
            objects.push_back(object);
        return objects;
    }
    void Rebuild() const
    {
        ASSERT_TRUE(controller::RunLocked(controller::rebuild::Rebuild(Top(), {})));
    }

    mutable std::vector<SPtr<model::PartPrimitive>> m_faces;
};

} // namespace

TEST_F(RestoreChooseGroupTest, WithTheFlagSetEveryGroupComesBackAfterARebuild)
{
    m_editor->Choose({Face(0), Plane(0)}, ChooseIndex3D(0), false);
    m_editor->Choose({Face(1)}, ChooseIndex3D(3), false);
    const CompTrObject<IfSomething> face0 = Face(0);
    const CompTrObject<IfSomething> face1 = Face(1);
    {
        RestoreChooseGroup restorer(*m_editor, false);
        m_editor->UnChooseAll(chooseIndexAll);
        Rebuild();
        restorer.m_restore = true;
    }
    const auto group0 = Chosen(ChooseIndex3D(0));
    ASSERT_EQ(group0.size(), 2u);
    EXPECT_TRUE(group0[0] == face0) << "the face of the rebuilt body with the same name";
    EXPECT_NE(group0[0].obj, face0.obj) << "found again, not the one saved";
    EXPECT_EQ(group0[1].obj, Plane(0).obj);
    const auto group3 = Chosen(ChooseIndex3D(3));
    ASSERT_EQ(group3.size(), 1u);
    EXPECT_TRUE(group3[0] == face1);
}

TEST_F(RestoreChooseGroupTest, WithTheFlagClearNothingChanges)
{
    m_editor->Choose({Plane(0)}, ChooseIndex3D(0), false);
    {
        RestoreChooseGroup restorer(*m_editor, true);
        m_editor->UnChooseAll(chooseIndexAll);
        m_editor->Choose({Plane(1)}, ChooseIndex3D(2), false);
    }
    EXPECT_TRUE(Chosen(ChooseIndex3D(0)).empty());
    EXPECT_EQ(Chosen(ChooseIndex3D(2)).size(), 1u);
}

TEST_F(RestoreChooseGroupTest, AnEmptySnapshotLeavesNothingChosen)
{
    {
        RestoreChooseGroup restorer(*m_editor, false);
        m_editor->Choose({Plane(0)}, ChooseIndex3D(1), false);
        m_editor->Choose({Plane(1)}, ChooseIndex3D(5), false);
        restorer.m_restore = true;
    }
    for (int i = 0; i < RestoreChooseGroup::groupCount; ++i)
        EXPECT_EQ(m_editor->GetChoosenCount(ChooseIndex3D(i)), 0u) << i;
}

TEST_F(RestoreChooseGroupTest, ADeletedObjectLeavesOnlyItsHighestGroup)
{
    m_editor->Choose({Plane(0), Plane(1)}, ChooseIndex3D(0), false);
    m_editor->Choose({Plane(0)}, ChooseIndex3D(2), false);
    {
        RestoreChooseGroup restorer(*m_editor, false);
        restorer.DeleteChoosedObjs({Plane(0)});
        m_editor->UnChooseAll(chooseIndexAll);
        restorer.m_restore = true;
    }
    EXPECT_EQ(Chosen(ChooseIndex3D(0)).size(), 2u) << "still chosen in group 0";
    EXPECT_TRUE(Chosen(ChooseIndex3D(2)).empty());
}

TEST_F(RestoreChooseGroupTest, TemporaryObjectsComeBackWhenAsked)
{
    const CompTrObject<IfSomething> plane = Plane(2);
    const CompTrObject<IfPainter3D> painter(QueryInterface<IfPainter3D>(plane.obj), &Top(), &Top());
    m_editor->AddTmpObj(painter);
    for (const bool withTemporaries : {false, true}) {
        SCOPED_TRACE(withTemporaries);
        {
            RestoreChooseGroup restorer(*m_editor, withTemporaries);
            m_editor->DetachTmpObj(painter);
            restorer.m_restore = true;
        }
        EXPECT_EQ(m_editor->GetTmpObjCount(), withTemporaries ? 1u : 0u);
        m_editor->AddTmpObj(painter);
    }
}

TEST_F(RestoreChooseGroupTest, ExtractSelectedObjectsTakesAcceptedFeaturesOnce)
{
    m_editor->Select(std::vector<CompTrObject<IfSomething>>{Plane(0), Face(0)}, false,
                     selectionAdd);
    IFC_Array<IfSomething> array;
    ExtractSelectedObjects(*m_editor, array, false);
    ASSERT_EQ(array.Count(), 2u) << "the plane, and the face for its owner";
    ExtractSelectedObjects(*m_editor, array, false);
    EXPECT_EQ(array.Count(), 2u) << "nothing twice";

    std::vector<CompTrObject<IfSomething>> handles;
    ExtractSelectedObjects(*m_editor, handles, false);
    ExtractSelectedObjects(*m_editor, handles, false);
    EXPECT_EQ(handles.size(), 2u);
    EXPECT_FALSE(IsTreeForPanelViewModel(nullptr));
}
