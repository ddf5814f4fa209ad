// Several objects' mass-inertia editors edited at once.
#include "MipFixture.h"

#include <cmath>

#include "testkit/AssertReports.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Utilities/Mip/GroupMipEditor.h"

namespace {

using Method = MipEditor::CalculationMethod;

class GroupMipEditors : public MipFixture
{
protected:
    GroupMipEditor Group(const std::vector<MipEditor::PartData>& objects)
    {
        return GroupMipEditor(*m_document, m_editor.get(), objects);
    }
    void TearDown() override { hostjournal::Clear(); }
};

TEST_F(GroupMipEditors, AnEmptyGroupAnswersNoValue)
{
    GroupMipEditor group = Group({Data(nullptr)});
    ASSERT_EQ(group.Size(), 0u) << "objects without an editor are left out";
    testkit::AssertReports reports;
    EXPECT_TRUE(group.IsReadOnly());
    EXPECT_FALSE(group.GetMass());
    EXPECT_FALSE(group.GetDensity());
    EXPECT_EQ(group.GetMethod(), Method::None);
    EXPECT_EQ(group.GetMaterialName(), L"");
    EXPECT_EQ(group.GetHatchColor(), 0xFF000000u);
    EXPECT_EQ(group.GetCenterOfMass().x, MixData::Undefined);
    EXPECT_GT(reports.Count(), 0u) << "the callers' slip is reported";
}

TEST_F(GroupMipEditors, ShowsAValueOnlyWhenAllAgree)
{
    GroupMipEditor group = Group({BodyData(0), BodyData(1)});
    ASSERT_EQ(group.Size(), 2u);
    for (const auto& editor : group.GetEditors())
        editor->ActualizeMipData();
    EXPECT_FALSE(group.IsMaterialNameMismatched());
    EXPECT_TRUE(group.IsMassMismatched()) << "a box and a cylinder";
    EXPECT_FALSE(group.IsCalculationMethodMismatched());

    group.SetMethod(Method::ByDensity);
    group.SetDensity(0.002);
    EXPECT_FALSE(group.IsDensityMismatched());
    group.GetEditors()[1]->SetDensity(0.002 + Math::lengthEpsilon / 2);
    EXPECT_FALSE(group.IsDensityMismatched()) << "closer than the tolerance";

    group.GetEditors()[0]->SetHatchColor(0);
    group.GetEditors()[1]->SetHatchColor(0xFF000000);
    EXPECT_FALSE(group.IsHatchColorMismatched());
    group.GetEditors()[1]->SetHatchColor(0x00FF00);
    EXPECT_TRUE(group.IsHatchColorMismatched());
}

TEST_F(GroupMipEditors, OffersTheMethodsEveryEditorOffers)
{
    GroupMipEditor group = Group({BodyData(0), PartItself()});
    EXPECT_EQ(group.GetAvailableMethods(), (std::vector<Method>{Method::ByDensity, Method::ByMass}));
}

TEST_F(GroupMipEditors, InertiaOnlyForOneEditor)
{
    GroupMipEditor two = Group({PartItself(), BodyData(0)});
    for (const auto& editor : two.GetEditors())
        editor->ActualizeMipData();
    const MixData before = two.GetEditors()[0]->GetMipData();
    two.SetInertia({{{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}});
    EXPECT_TRUE(two.GetEditors()[0]->GetMipData() == before);
    EXPECT_EQ(two.GetInertia(), GroupMipEditor::Tensor{});

    GroupMipEditor one = Group({PartItself()});
    one.GetEditors()[0]->ActualizeMipData();
    one.SetInertia({{{1, 2, 3}, {0, 4, 5}, {0, 0, 6}}});
    EXPECT_TRUE(one.IsInertiaDefinedByUser());
    EXPECT_EQ(one.GetInertia()[2][1], 5.0) << "the upper triangle, made symmetric";
}

TEST_F(GroupMipEditors, ReadingTheCentreChangesNoEditor)
{
    GroupMipEditor group = Group({PartItself()});
    MipEditor& editor = *group.GetEditors()[0];
    editor.ActualizeMipData();
    ASSERT_EQ(editor.GetMethod(), Method::ByMass);
    ASSERT_TRUE(group.IsUseCenterOfMassAvailable());
    const MixData before = editor.GetMipData();
    const MbCartPoint3D centre = group.GetCenterOfMass();
    EXPECT_NEAR(centre.x, before.GetCentreOfMassSimple().x, 1e-12);
    EXPECT_FALSE(group.IsUseCenterOfMass()) << "still calculated";
    EXPECT_TRUE(editor.GetMipData() == before) << "a read changes nothing a save would write";
    EXPECT_FALSE(editor.Save().mipSaved);
}

TEST_F(GroupMipEditors, AMaterialFromTheBookReachesEveryEditorAndTheMass)
{
    GroupMipEditor group = Group({BodyData(0), BodyData(1)});
    for (const auto& editor : group.GetEditors())
        editor->ActualizeMipData();
    group.SetMethod(Method::ByDensity);
    hostjournal::Script("materialBook", L"Brass L63");
    const MaterialChoiceResult result = group.ChooseMaterialFromLibrary();
    ASSERT_TRUE(result.chosen);
    EXPECT_FALSE(group.IsMaterialNameMismatched());
    EXPECT_EQ(group.GetMaterialName(), L"Brass L63");
    EXPECT_TRUE(group.IsDensityFromReferenceBook());
    EXPECT_EQ(group.GetHatchStyleId(), 3) << "the book's hatch";
    group.CalculateMipData();
    const double box = 6000 * 8.44e-3;
    EXPECT_NEAR(*group.GetEditors()[0]->GetMass(), box, 1e-9 * box);

    const std::vector<GroupMipEditor::Saved> saved = group.Save();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].result.materialSaved);
    EXPECT_TRUE(saved[1].result.materialNameChanged);
    EXPECT_EQ(Store().GetBodyProperties(Body(1), false)->GetMaterial().name, L"Brass L63");
}

} // namespace
