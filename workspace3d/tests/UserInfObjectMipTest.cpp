// The mass-inertia editor of a user information object: plain properties in kg and kg/m3.
#include "MipFixture.h"

#include "partmodel3d/mass/IfMeasureUnitOptions.h"
#include "uishell/HostJournal.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Utilities/Mip/RevealedInfObjectMipEditor.h"
#include "workspace3d/Utilities/Mip/UserInfObjectMipEditor.h"

namespace {

using namespace meta::measure_units;
constexpr UniqueMetaObjectKey key = 21;

class UserInfObjectMip : public MipFixture
{
protected:
    UserInfObjectMip()
    {
        m_document->GetProductData().Add({key, {{L"mass", L"2.5"},
                                                {L"material.name", L"Steel 10"},
                                                {L"material.density", L"7850"}}});
        m_document->GetProductData().Add({key + 1, {{L"name", L"Washer"}}});
    }
    ~UserInfObjectMip() override { hostjournal::Clear(); }

    std::shared_ptr<MipEditor> Of(UniqueMetaObjectKey k) const
    {
        MipEditor::PartData data;
        data.partKey = k;
        data.partObj.editComponent = &Top();
        return Editor(data);
    }
    std::wstring Property(UniqueMetaObjectKey k, const wchar_t* name) const
    {
        const auto& properties = m_document->GetProductData().Find(k)->properties;
        const auto it = properties.find(name);
        return it == properties.end() ? L"<none>" : it->second;
    }
};

TEST_F(UserInfObjectMip, ValuesInTheEditComponentsUnits)
{
    struct Case
    {
        Length length;
        Mass mass;
        double expectedMass, expectedDensity;
    };
    const Case cases[] = {
        {millimetre, gram, 2500.0, 7.85e-3},
        {metre, kilogram, 2.5, 7850.0},
        {centimetre, gram, 2500.0, 7.85},
    };
    auto* units = QueryInterface<IfMeasureUnitOptions>(&Top());
    for (const Case& c : cases) {
        units->SetUnits(c.length, c.mass);
        const auto editor = Of(key);
        ASSERT_TRUE(std::dynamic_pointer_cast<UserInfObjectMipEditor>(editor));
        EXPECT_NEAR(*editor->GetMass(), c.expectedMass, 1e-9 * c.expectedMass);
        EXPECT_NEAR(*editor->GetDensity(), c.expectedDensity, 1e-9 * c.expectedDensity);
        EXPECT_EQ(editor->GetMaterialName(), L"Steel 10");
        EXPECT_NEAR(*editor->GetMipPropertyNumber("mass"), 2.5, 1e-12);
        EXPECT_NEAR(*editor->GetMipPropertyNumber("material.density"), 7850, 1e-6);
        EXPECT_FALSE(editor->IsCalculationAvailable());
        EXPECT_FALSE(editor->IsHatchAvailable());
    }
}

TEST_F(UserInfObjectMip, AnObjectWithoutMassGetsOneOnSave)
{
    const auto editor = Of(key + 1);
    EXPECT_FALSE(editor->GetMass());
    EXPECT_FALSE(editor->GetDensity());
    editor->SetMass(0.0);
    EXPECT_EQ(*editor->GetMass(), 0.0);
    EXPECT_TRUE(editor->Save().mipSaved) << "written although equal to the origin's";
    EXPECT_EQ(Property(key + 1, L"mass"), L"0");
}

TEST_F(UserInfObjectMip, AMaterialFromTheBookIsWrittenAtTheNextSave)
{
    const auto editor = Of(key);
    hostjournal::Script("materialBook", L"Brass L63");
    ASSERT_TRUE(editor->ChooseMaterialFromLibrary().chosen);
    const MipEditor::SaveResult saved = editor->Save();
    EXPECT_FALSE(saved.mipSaved) << "the mass did not change";
    EXPECT_TRUE(saved.materialSaved);
    EXPECT_EQ(Property(key, L"material.name"), L"Brass L63");
    EXPECT_EQ(Property(key, L"material.density"), L"8440");
    EXPECT_EQ(Property(key, L"mass"), L"2.5");
}

TEST_F(UserInfObjectMip, AMaterialWithoutDensityKeepsTheDensity)
{
    const auto editor = Of(key);
    editor->SetMaterialDensity(0.0);
    editor->SetDensityByMaterial();
    EXPECT_NEAR(*editor->GetDensity(), 7.85e-3, 1e-12);
    editor->ClearMass();
    EXPECT_TRUE(editor->Save().mipSaved);
    EXPECT_EQ(Property(key, L"mass"), L"0");
}

// A revealed object shows the values the product metadata holds for it and changes nothing.
TEST_F(UserInfObjectMip, ARevealedObjectIsShownNotEdited)
{
    IfMetaProductData& data = m_document->GetProductData();
    data.Create(30, 5);
    data.SetProperty(30, L"mass", L"1.25");
    data.SetProperty(30, L"material.name", L"Brass L63");
    data.SetProductPart(30, ProductPart{L"21", true});
    auto* units = QueryInterface<IfMeasureUnitOptions>(&Top());
    units->SetUnits(metre, kilogram);

    MipEditor::PartData part;
    part.partKey = 30;
    part.partObj.editComponent = &Top();
    EXPECT_FALSE(Editor(part)) << "no component to show it in";
    part.partObj.component = &Top();
    const auto editor = Editor(part);
    ASSERT_TRUE(std::dynamic_pointer_cast<RevealedInfObjectMipEditor>(editor));
    EXPECT_NEAR(*editor->GetMass(), 1.25, 1e-12);
    EXPECT_FALSE(editor->GetDensity()) << "no density given";
    EXPECT_EQ(editor->GetMaterialName(), L"Brass L63");
    EXPECT_FALSE(editor->IsMipEditable() || editor->IsMassEditable() ||
                 editor->IsDensityEditable() || editor->IsMaterialEditable() ||
                 editor->IsCalculationMethodEditable());
    editor->SetMass(3.0);
    testkit::AssertReports reports;
    const MipEditor::SaveResult saved = editor->Save();
    EXPECT_FALSE(saved.mipSaved || saved.materialSaved || saved.changed);
    EXPECT_EQ(reports.Count(), 1u);
    EXPECT_EQ(Property(30, L"mass"), L"1.25");

    data.SetProductPart(30, std::nullopt);
    part.partObj.component = nullptr;
    EXPECT_TRUE(std::dynamic_pointer_cast<UserInfObjectMipEditor>(Editor(part)))
        << "without its text attribute it is the user's own object";
}

} // namespace
