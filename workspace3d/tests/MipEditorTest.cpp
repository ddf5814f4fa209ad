// The mass-inertia editors of a part and of its bodies.
#include "MipFixture.h"

#include <cmath>
#include <numbers>

#include "partmodel3d/mass/MassInertia.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Editor/ID3Editor.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Utilities/Mip/BodyMipEditor.h"
#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"
#include "workspace3d/Utilities/Mip/UserInfObjectMipEditor.h"

namespace {

using Method = MipEditor::CalculationMethod;
using namespace meta::measure_units;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

const double boxVolume = 6000.0;
const double cylinderVolume = std::numbers::pi * 9 * 7;

class MipEditors : public MipFixture
{
};

TEST_F(MipEditors, TheFactoryPicksTheVariant)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<EmbodimentMipEditor>(Editor(PartItself())));
    const auto body = std::dynamic_pointer_cast<BodyMipEditor>(Editor(BodyData(0)));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetBodyID(), Body(0));
    EXPECT_FALSE(Editor(Data(nullptr)));
    m_document->GetProductData().Add({7, {}});
    MipEditor::PartData keyed;
    keyed.partKey = 7;
    keyed.partObj.editComponent = &Top();
    EXPECT_TRUE(std::dynamic_pointer_cast<UserInfObjectMipEditor>(Editor(keyed)))
        << "a key without an object: a user information object";
    EXPECT_FALSE(Editor(Data(static_cast<IfFeature*>(Part().GetDefaultObject(0))))) << "a plane has no mass";
}

TEST_F(MipEditors, APartIsCalculatedFromItsBodiesAndMaterial)
{
    const auto editor = Editor(PartItself());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetMethod(), Method::ByMass);
    EXPECT_EQ(editor->GetMaterialName(), L"Steel 10");
    ASSERT_TRUE(editor->NeedActualizeMipData());
    editor->ActualizeMipData();
    EXPECT_FALSE(editor->NeedActualizeMipData());
    const double mass = (boxVolume + cylinderVolume) * Steel * 1e-3;
    EXPECT_NEAR(*editor->GetMass(), mass, 1e-9 * mass);
    EXPECT_NEAR(*editor->GetMipPropertyNumber("mass"), mass / 1000, 1e-12 * mass)
        << "kilograms from an edit component in grams";
    EXPECT_NEAR(*editor->GetMipPropertyNumber("material.density"), Steel * 1000, 1e-6)
        << "kg/m3";
    EXPECT_EQ(*editor->GetMipPropertyText("material"), L"Steel 10");
    EXPECT_FALSE(editor->GetMipPropertyText("colour"));
}

TEST_F(MipEditors, MethodChangesFollowTheList)
{
    const auto editor = Editor(PartItself());
    editor->ActualizeMipData();
    editor->SetMethod(Method::BySource);
    EXPECT_EQ(editor->GetMethod(), Method::ByMass) << "not offered for a part";
    editor->SetMethod(Method::ByDensity);
    EXPECT_EQ(editor->GetMethod(), Method::ByDensity);
    EXPECT_TRUE(editor->IsDensityAvailable());
    EXPECT_FALSE(editor->IsMassAvailable());
    EXPECT_FALSE(editor->IsUseCenterOfMassAvailable());
    EXPECT_TRUE(editor->IsMaterialEditable());
}

TEST_F(MipEditors, DensityChangesWithinTheToleranceChangeNothing)
{
    const auto editor = Editor(PartItself());
    editor->ActualizeMipData();
    editor->SetMethod(Method::ByDensity);
    const double density = *editor->GetDensity();
    const double mass = *editor->GetMass();
    editor->SetDensity(density + 1e-9);
    EXPECT_EQ(*editor->GetMass(), mass);
    editor->SetDensity(density * 2);
    EXPECT_EQ(*editor->GetMass(), 0.0) << "the mass waits for the calculation";
    editor->CalculateMipData();
    EXPECT_NEAR(*editor->GetMass(), 2 * mass, 1e-9 * mass);
}

TEST_F(MipEditors, SavingWritesTheStoreOnce)
{
    const auto editor = Editor(PartItself());
    editor->ActualizeMipData();
    editor->SetMass(5000.0);
    const MipEditor::SaveResult saved = editor->Save();
    EXPECT_TRUE(saved.mipSaved);
    EXPECT_TRUE(saved.changed);
    MixData stored(&Top());
    ASSERT_TRUE(GetMixData(Store(), stored, Whole, 0.1));
    EXPECT_TRUE(stored.IsMassUserDefined());
    EXPECT_NEAR(stored.GetMass(), 5000.0, 1e-9);
    EXPECT_FALSE(editor->Save().changed) << "nothing left to write";

    const auto again = Editor(PartItself());
    EXPECT_EQ(again->GetMethod(), Method::ByMass);
    EXPECT_NEAR(*again->GetMass(), 5000.0, 1e-9);
}

TEST_F(MipEditors, ABodyOffersItsMethodsAndNoCentre)
{
    const auto editor = Editor(BodyData(0));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetAvailableMethods(),
              (std::vector<Method>{Method::BySource, Method::ByDensity, Method::ByMass}));
    editor->ActualizeMipData();
    EXPECT_NEAR(*editor->GetMass(), boxVolume * Steel * 1e-3, 1e-9);
    EXPECT_FALSE(editor->IsInertiaAvailable());
    EXPECT_FALSE(editor->IsCenterOfMassEditable());
    const MixData before = editor->GetMipData();
    testkit::AssertReports reports;
    editor->SetCenterOfMassUserDefined();
    editor->SetCenterOfMassCalculated();
    EXPECT_EQ(reports.Count("(false)"), 2u);
    EXPECT_TRUE(editor->GetMipData() == before);
}

TEST_F(MipEditors, SavingABodyBringsItsKindInLineWithItsMethod)
{
    BodyProperties& properties = *Store().GetBodyProperties(Body(1), true);
    properties.SetMixKind(1);
    const auto editor = Editor(BodyData(1));
    editor->ActualizeMipData();
    ASSERT_EQ(editor->GetMethod(), Method::ByMass);
    editor->Save();
    EXPECT_EQ(properties.GetMixKind(), 0) << "also when no data is written";
}

TEST_F(MipEditors, OnlyTheMaterialDensityChangedWritesNoMaterialRecord)
{
    const auto editor = Editor(BodyData(0));
    editor->ActualizeMipData();
    editor->SetMethod(Method::ByDensity);
    editor->SetMaterialName(L"Brass L63");
    EXPECT_TRUE(editor->Save().materialSaved);
    const auto next = Editor(BodyData(0));
    next->SetMaterialDensity(next->GetMaterialDensity() + 1);
    EXPECT_FALSE(next->Save().materialSaved);
}

TEST_F(MipEditors, AMaterialGivenByASubscriberReachesTheMass)
{
    // A subscriber of the material notification stands for the application's material service.
    m_editor->GetID3Editor().Events().AddBeginChoiceMaterialHandler(
        L"test", [](IfComponent&, int, PropDetailObject&, MixData& data, bool) {
            data.SetMaterial(L"Aluminium alloy D16", 2.78);
            return false;
        });
    const auto editor = Editor(PartItself());
    editor->ActualizeMipData();
    editor->SetMethod(Method::ByDensity);
    const MaterialChoiceResult result = editor->ChooseMaterialFromLibrary();
    ASSERT_TRUE(result.chosen);
    EXPECT_EQ(editor->GetMaterialName(), L"Aluminium alloy D16");
    EXPECT_TRUE(editor->IsDensityFromReferenceBook());
    editor->CalculateMipData();
    const double mass = (boxVolume + cylinderVolume) * 2.78 * 1e-3;
    EXPECT_NEAR(*editor->GetMass(), mass, 1e-9 * mass);
    ASSERT_TRUE(editor->Save().materialSaved);
    EXPECT_EQ(Store().GetPartMaterial().name, L"Aluminium alloy D16");
}

TEST_F(MipEditors, ClearingTheMaterialAsksTheSubscribersFirst)
{
    bool refuse = true;
    m_editor->GetID3Editor().Events().AddBeginDeleteMaterialHandler(
        L"test", [&refuse](IfComponent&, int, PropDetailObject&, MixData&, bool) {
            return !refuse;
        });
    const auto editor = Editor(PartItself());
    editor->ActualizeMipData();
    editor->GetMipData().SetDensityFromReferenceBook(true);
    editor->ClearMaterial();
    EXPECT_EQ(editor->GetMaterialName(), L"Steel 10") << "a subscriber refused";

    refuse = false;
    editor->ClearMaterial();
    EXPECT_FALSE(editor->IsMaterialSet());
    EXPECT_EQ(editor->GetMaterialDensity(), MixData::Undefined);
    EXPECT_FALSE(editor->IsDensityFromReferenceBook()) << "not a source method";
    EXPECT_TRUE(editor->Save().materialSaved);
    EXPECT_EQ(Store().GetPartMaterial().name, L"");
}

} // namespace
