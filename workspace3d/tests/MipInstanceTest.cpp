// The mass-inertia editors of a two-level assembly: an assembly A holding an instance of a
// sub-assembly S, which holds an instance of a steel part P (a box and a cylinder).
#include <gtest/gtest.h>

#include <numbers>

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/Mip/EmbodimentMipEditor.h"
#include "workspace3d/Utilities/Mip/InstanceMipEditor.h"

namespace {

using Method = MipEditor::CalculationMethod;
using model::builder::impl::PartObjectRegistrar;
using namespace meta::measure_units;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

class MipInstances : public ::testing::Test
{
protected:
    MipInstances()
    {
        PartRebuildResult& p = part->GetModel().GetPart();
        p.Insert(PartObjectRegistrar::Get().CreateByClassName("MipInstanceTwoBodies",
                                                              part->GetModel().GetUniqueName()),
                 p.GetCountObject());
        model::rebuild::BuildFrom(p, nullptr);
        MaterialProperties steel;
        steel.name = L"Steel 10";
        steel.density = 7.85;
        model::MixDataStore::Of(part.Top())->SetPartMaterial(steel);
        partInSub = Insert(sub.Top(), *part, MbPlacement3D());
        subInAssembly = Insert(assembly.Top(), *sub, MbPlacement3D(MbCartPoint3D(0, 0, 100)));
    }

    static IfComponent* Insert(IfComponent& into, D3Document& source, const MbPlacement3D& at)
    {
        SPtr<PartObject> object = controller::instance::Create(into, source, {}, at);
        auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(into, *instance)), 1);
        return instance->GetComponent();
    }

    std::shared_ptr<MipEditor> Editor(IfComponent* object, IfComponent& holder)
    {
        MipEditor::PartData data;
        data.partObj = MipEditor::PartObject(object, &holder, &assembly.Top());
        return MipEditorFactory::Create(*assembly, nullptr, data);
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("MipInstanceTwoBodies", testkit::BoxAndCylinderBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument sub{SysDocumentType::dt_3DAssembly};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    IfComponent* partInSub = nullptr;
    IfComponent* subInAssembly = nullptr;
    const double volume = 6000 + std::numbers::pi * 63;
    const double steelMass = volume * 7.85e-3;
};

TEST_F(MipInstances, EachKindOfObjectGetsItsEditorAndMethods)
{
    const auto top = Editor(&assembly.Top(), assembly.Top());
    ASSERT_TRUE(std::dynamic_pointer_cast<EmbodimentMipEditor>(top));
    EXPECT_EQ(top->GetAvailableMethods(), (std::vector<Method>{Method::ByDensity, Method::ByMass}));

    const auto instance = Editor(subInAssembly, assembly.Top());
    ASSERT_TRUE(std::dynamic_pointer_cast<InstanceMipEditor>(instance));
    EXPECT_EQ(instance->GetAvailableMethods(),
              (std::vector<Method>{Method::BySource, Method::BySourceMass, Method::ByDensity,
                                   Method::ByMass}));
    EXPECT_EQ(instance->GetMethod(), Method::BySource) << "an instance shows its source's data";
    EXPECT_TRUE(instance->IsMipEditable());
    EXPECT_FALSE(instance->IsMaterialEditable()) << "the source's material";
}

TEST_F(MipInstances, AnInstanceInsideASubAssemblyIsAvailableButNotEditable)
{
    IfComponent* nested = subInAssembly->GetSubComponent(0);
    ASSERT_TRUE(nested);
    const auto editor = Editor(nested, *subInAssembly);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsMipAvailable());
    EXPECT_FALSE(editor->IsMipEditable());
}

TEST_F(MipInstances, MethodsOfAnInstanceAsATable)
{
    struct Case
    {
        Method method;
        double density; // g/cm3 given to ByDensity
        double mass;    // grams given to ByMass
        double expected;
    };
    const Case cases[] = {
        {Method::BySource, 0, 0, steelMass},
        {Method::BySourceMass, 0, 0, steelMass},
        {Method::ByDensity, 1.0, 0, volume * 1e-3},
        {Method::ByMass, 0, 250.0, 250.0},
    };
    auto& store = *QueryInterface<IfMixDataOwner>(subInAssembly);
    for (const Case& c : cases) {
        // Each case starts from an instance that shows its source's data.
        store.WriteMixData(Whole, MixData(subInAssembly), false);
        store.SetMixFromSource(Whole, true);
        const auto editor = Editor(subInAssembly, assembly.Top());
        editor->ActualizeMipData();
        ASSERT_NEAR(*editor->GetMass(), steelMass, 1e-9 * steelMass);
        editor->SetMethod(c.method == Method::BySource ? Method::ByMass : c.method);
        editor->SetMethod(c.method);
        if (c.method == Method::BySourceMass)
            editor->GetMipData().SetMassFromSrc(true);
        if (c.density > 0)
            editor->SetDensity(c.density * editor->GetDensityKf());
        if (c.mass > 0)
            editor->SetMass(c.mass);
        ASSERT_TRUE(editor->Save().mipSaved || c.method == Method::BySource)
            << static_cast<int>(c.method);

        MixData stored(subInAssembly);
        ASSERT_TRUE(GetMixData(store, stored, Whole, 0.1));
        EXPECT_NEAR(stored.GetMass(), c.expected, 1e-9 * c.expected) << static_cast<int>(c.method);
        MixData whole(&assembly.Top());
        ASSERT_TRUE(GetMixData(*QueryInterface<IfMixDataOwner>(&assembly.Top()), whole, Whole, 0.1));
        EXPECT_NEAR(whole.GetMass(), c.expected, 1e-9 * c.expected) << "the assembly follows";
        MixData source(&part.Top());
        GetMixData(*QueryInterface<IfMixDataOwner>(&part.Top()), source, Whole, 0.1);
        EXPECT_NEAR(source.GetMass(), steelMass, 1e-9 * steelMass) << "the source is left alone";
    }
}

TEST_F(MipInstances, AnInstancesOwnHatchIsKeptApartFromItsSource)
{
    const auto editor = Editor(subInAssembly, assembly.Top());
    editor->ActualizeMipData();
    editor->SetMethod(Method::ByMass);
    editor->SetHatchAngle(30.0);
    EXPECT_TRUE(editor->Save().materialSaved);
    const auto* own = model::MixDataStore::Of(*subInAssembly);
    ASSERT_TRUE(own->GetOwnHatch());
    EXPECT_EQ(own->GetOwnHatch()->angle, 30.0f);
    EXPECT_NE(model::MixDataStore::Of(sub.Top())->GetPartMaterial().hatch.angle, 30.0f);
    EXPECT_EQ(Editor(subInAssembly, assembly.Top())->GetHatchAngle(), 30.0);
}

} // namespace
