// Setting an embodiment's properties by path: the mass-inertia routes write the component's
// store, the others its information object.
#include <gtest/gtest.h>

#include "MipFixture.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/mass/MassInertia.h"
#include "workspace3d/Utilities/EmbodimentsImport.h"
#include "workspace3d/Utilities/Mip/MipTexts.h"
#include "workspace3d/Utilities/VarTableImport.h"

namespace {

constexpr UniqueMetaObjectKey Key = 41;

class EmbodimentProperty : public MipFixture
{
protected:
    void LinkInfObj()
    {
        m_document->GetProductData().Create(Key, 0);
        m_document->GetProductGeometryObjects().Link({Key, Top().GetComponentPath(), MbName(), 0});
    }
    std::wstring InfProperty(const std::wstring& name) const
    {
        const ProductInfObj* object = m_document->GetProductData().Find(Key);
        if (!object)
            return L"<none>";
        const auto found = object->properties.find(name);
        return found != object->properties.end() ? found->second : L"<none>";
    }
    MixData Stored() const
    {
        MixData data(&Top());
        GetMixData(Store(), data, IfMixDataOwner::WholeComponent, 0.1);
        return data;
    }
    void MakeDensityUserDefined()
    {
        const auto editor = Editor(PartItself());
        editor->ActualizeMipData();
        editor->SetMethod(MipEditor::CalculationMethod::ByDensity);
        editor->SetDensity(*editor->GetDensity() * 2);
        editor->Save();
        ASSERT_TRUE(Stored().IsDensityUserDefined());
    }
};

TEST_F(EmbodimentProperty, MaterialTakesOnlyAText)
{
    EXPECT_TRUE(ApplyEmbodimentProperty(&Top(), L"material", 12.0).empty());
    EXPECT_EQ(Stored().GetMaterialName(), L"Steel 10") << "a number changes nothing";
    EXPECT_TRUE(ApplyEmbodimentProperty(&Top(), L"material", L"Brass").empty());
    EXPECT_EQ(Stored().GetMaterialName(), L"Brass");
}

TEST_F(EmbodimentProperty, MassIsTheMassOnlyWhileTheDensityIsNotAPersons)
{
    LinkInfObj();
    EXPECT_TRUE(ApplyEmbodimentProperty(&Top(), L"mass", 2.5).empty());
    EXPECT_TRUE(Stored().IsMassUserDefined());
    EXPECT_NEAR(Stored().GetMass(), 2500.0, 1e-9) << "kilograms given, grams kept";
    EXPECT_EQ(InfProperty(L"mass"), L"<none>");

    MakeDensityUserDefined();
    const double mass = Stored().GetMass();
    const auto changes = ApplyEmbodimentProperty(&Top(), L"mass", 4.0);
    EXPECT_EQ(InfProperty(L"mass"), L"4") << "a plain property named mass";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (mip_utils::ProductInfObjChange{Key, L"mass", L"", L"4"}));
    EXPECT_EQ(Stored().GetMass(), mass);
}

TEST_F(EmbodimentProperty, ADensityInKilogramsPerCubicMetre)
{
    EXPECT_TRUE(ApplyEmbodimentProperty(&Top(), L"material.density", 7800.0).empty());
    EXPECT_NEAR(Stored().GetDensity(), Steel / 1000, 1e-12)
        << "not a person's density: the material's stays, in g/mm3";

    MakeDensityUserDefined();
    ApplyEmbodimentProperty(&Top(), L"material.density", 7800.0);
    MixData stored = Stored();
    stored.RecalculateByMeasureUnits(meta::measure_units::centimetre, meta::measure_units::gram,
                                     false);
    EXPECT_NEAR(stored.GetDensity(), 7.8, 1e-9);
    EXPECT_FALSE(stored.IsDensityFromReferenceBook());

    SetEmbodimentDensity(&Top(), MixData::Undefined, false);
    EXPECT_NEAR(Stored().GetDensity(), 0.0, 1e-12) << "an undefined number counts as 0";
}

TEST_F(EmbodimentProperty, PositionAndPlainProperties)
{
    EXPECT_TRUE(ApplyEmbodimentProperty(&Top(), L"designation", L"A-1").empty())
        << "no information object";
    LinkInfObj();
    struct Case
    {
        std::wstring path;
        PropValue value;
        std::size_t changes;
        std::wstring stored;
    };
    const Case cases[] = {
        {L"position", 0, 0, L"<none>"},
        {L"position", -3, 0, L"<none>"},
        {L"position", 3, 1, L"3"},
        {L"position", 3, 0, L"3"},
        {L"designation", L"A-1", 1, L"A-1"},
        {L"designation", L"A-1", 0, L"A-1"},
        {L"Designation", L"B", 1, L"B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyEmbodimentProperty(&Top(), c.path, c.value).size(), c.changes)
            << c.path.size() << ' ' << c.value.to_wstring().size();
        EXPECT_EQ(InfProperty(c.path), c.stored);
    }
    EXPECT_EQ(InfProperty(L"designation"), L"A-1") << "paths compare with their case";
}

TEST_F(EmbodimentProperty, MaterialLocationGoesToTheMassInertiaData)
{
    LinkInfObj();
    const std::wstring heading = mip_texts::Text(mip_texts::IDS_MATERIAL_LOCATION);
    EXPECT_TRUE(ApplyEmbodimentProperty(&Top(), heading, L"lib://steel").empty());
    EXPECT_EQ(Stored().GetMaterialLocation(), L"lib://steel");
    EXPECT_EQ(InfProperty(heading), L"<none>");
}

TEST_F(EmbodimentProperty, ARowsMaterialBringsItsDensityFromTheBook)
{
    MakeDensityUserDefined();
    m_document->GetAdditionalPropertyTypeCache().Insert({0, L"material", 0});
    const IfVariantTable table({{L"material"}, {L"Steel 45"}, {L"Unobtainium"}});
    const auto columns = CollectTypesFromVarTable(table, *m_document, 1);
    ApplyTableRowToEmbodiment(*m_document, columns, table, Top().GetComponentKey(), 1);
    MixData stored = Stored();
    stored.RecalculateByMeasureUnits(meta::measure_units::centimetre, meta::measure_units::gram,
                                     false);
    EXPECT_EQ(stored.GetMaterialName(), L"Steel 45");
    EXPECT_NEAR(stored.GetDensity(), 7.826, 1e-9);
    EXPECT_TRUE(stored.IsDensityFromReferenceBook());

    ApplyTableRowToEmbodiment(*m_document, columns, table, Top().GetComponentKey(), 2);
    stored = Stored();
    stored.RecalculateByMeasureUnits(meta::measure_units::centimetre, meta::measure_units::gram,
                                     false);
    EXPECT_EQ(stored.GetMaterialName(), L"Unobtainium");
    EXPECT_NEAR(stored.GetDensity(), 7.826, 1e-9) << "not in the book: the density stays";
    EXPECT_FALSE(stored.IsDensityFromReferenceBook());
}

} // namespace
