// The union of components and the mold cavity, made in a part edited in an assembly: the
// components' bodies, placed as the assembly places them, cut from or united with the part's
// body; the kept copies rebuild the part when it is opened without the assembly.
#include "Reopen.h"

#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/ComponentsRecord.h"
#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/IfComponentsOperation.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartPrimitive.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/HeldDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace model;

double Volume(const MbSolid& body)
{
    InertiaProperties properties;
    EXPECT_TRUE(MassInertiaProperties(body, 1.0, properties));
    return properties.volume;
}

bool AddTo(D3Document& document, PartObject& object)
{
    return controller::RunLocked(controller::feature::Add(
               document.GetModel().GetTopComponent(), {&object}, nullptr, true,
               controller::feature::AfterAdd::rebuild)) == 1;
}

SPtr<const MbSolid> BodyOf(D3Document& document)
{
    return rebuild::GetBodyBefore(document.GetModel().GetPart(), nullptr);
}

// A mold block 100 x 100 x 50 and two cubes of 20, each a part from the origin, in an assembly:
// the mold at (10, 0, 0), the cubes where each test puts them.
class ComponentsOperation : public ::testing::Test
{
protected:
    static constexpr double cube = 20.0;
    static constexpr double moldVolume = 100.0 * 100.0 * 50.0;
    static constexpr double cubeVolume = cube * cube * cube;

    ComponentsOperation()
    {
        Block(*mold, 100.0, 100.0, 50.0);
        Block(*core, cube, cube, cube);
        Block(*pin, cube, cube, cube);
        edited = Insert(*mold, MbCartPoint3D(10, 0, 0));
    }

    static void Block(D3Document& document, double a, double b, double c)
    {
        elementary::Parameters box;
        box.length = a;
        box.width = b;
        box.sides[0].height = c;
        const ParamRecord record = elementary::MakeRecord(box);
        const SPtr<PartObject> block = builder::impl::PartObjectRegistrar::Get().Create(
            elementary::kind, document.GetModel().GetUniqueName(), &record);
        EXPECT_TRUE(AddTo(document, *block));
    }

    // The component of the document inserted into the assembly with its origin at the point.
    IfComponent* Insert(D3Document& source, const MbCartPoint3D& at)
    {
        SPtr<PartObject> instance =
            controller::instance::Create(assembly.Top(), source, {}, MbPlacement3D(at));
        EXPECT_TRUE(instance);
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(
                      assembly.Top(), *QueryInterface<IfAssmComponent>(
                                          static_cast<IfFeature*>(instance.get())))),
                  1);
        instances.push_back(instance);
        return QueryInterface<IfComponent>(static_cast<IfFeature*>(instance.get()));
    }

    // A new operation of the kind in the mold part, holding the components, not yet added.
    SPtr<PartObject> Operation(unsigned kind, const std::vector<IfComponent*>& components)
    {
        SPtr<PartObject> object = builder::impl::PartObjectRegistrar::Get().Create(
            kind, mold->GetModel().GetUniqueName(), nullptr);
        for (IfComponent* component : components)
            EXPECT_TRUE(Components(*object).TakeComponent(Seen(component)));
        return object;
    }

    CompTrObject<IfSomething> Seen(IfComponent* component) const
    {
        return {component, component->GetOwnerComponent(), edited};
    }

    static IfBaseOperRefComponent& Components(PartObject& object)
    {
        return *QueryInterface<IfBaseOperRefComponent>(static_cast<IfFeature*>(&object));
    }

    testkit::HeldDocument mold{SysDocumentType::dt_3DPart};
    testkit::HeldDocument core{SysDocumentType::dt_3DPart};
    testkit::HeldDocument pin{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::vector<SPtr<PartObject>> instances;
    IfComponent* edited = nullptr;
};

// Where the cube lands in the mold follows both placements: half of it sticks out of the
// mold's side at x = 100 of the mold.
TEST_F(ComponentsOperation, CavityCutsTheComponentWhereTheAssemblyPlacesIt)
{
    IfComponent* placedCore = Insert(*core, MbCartPoint3D(10 + 90, 40, 10));
    const SPtr<PartObject> cavity = Operation(components::cavityKind, {placedCore});
    ASSERT_TRUE(AddTo(*mold, *cavity));
    EXPECT_EQ(cavity->GetObjectError(), builderr::None);
    EXPECT_TRUE(cavity->GetWarnings().empty());
    ASSERT_TRUE(BodyOf(*mold));
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume - cubeVolume / 2, 1e-6);
    EXPECT_EQ(Components(*cavity).GetComponentCount(), 1u);
    EXPECT_EQ(Components(*cavity).GetComponent(0).obj, placedCore);
}

// Scaled 150 %, the cube of 20 at (40, 40, 30) in the part cuts a cube of 30 from where its
// centre takes it: about the part's origin from (60, 60, 45), about the cube's own corner
// (a vertex of the core's body, seen through its component) from (40, 40, 30); the mold's top at
// z = 50 leaves 5 or 20 of its height.
TEST_F(ComponentsOperation, CavityScalesAboutItsCentre)
{
    IfComponent* placedCore = Insert(*core, MbCartPoint3D(10 + 40, 40, 30));
    const SPtr<PartObject> cavity = Operation(components::cavityKind, {placedCore});
    auto& scale = *QueryInterface<IfMoldCavityOperation>(static_cast<IfFeature*>(cavity.get()));
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_TRUE(scale.SetScale(axis, 150.0));
    EXPECT_FALSE(scale.SetScale(0, 0.0));
    EXPECT_FALSE(scale.SetScale(3, 100.0));
    EXPECT_FALSE(scale.SetScaleCentre(Seen(placedCore)));
    EXPECT_DOUBLE_EQ(scale.GetScale(0), 150.0);
    ASSERT_TRUE(AddTo(*mold, *cavity));
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume - 30.0 * 30.0 * 5.0, 1e-6);

    const SPtr<const MbSolid> coreBody = BodyOf(*core);
    std::vector<const MbVertex*> vertices;
    coreBody->GetVertices(vertices);
    const auto corner = std::find_if(vertices.begin(), vertices.end(), [](const MbVertex* v) {
        return (v->GetCartPoint() - MbCartPoint3D()).Length() < 1e-9;
    });
    ASSERT_NE(corner, vertices.end());
    const SPtr<PartPrimitive> vertex(
        new PartPrimitive(*placedCore, coreBody, **corner, ObjectClass(23), 0, 0));
    SPtr<PartObject> edit = cavity->Duplicate();
    auto& centred = *QueryInterface<IfMoldCavityOperation>(static_cast<IfFeature*>(edit.get()));
    IfSomething* point = static_cast<IfAnyPoint*>(vertex.get());
    ASSERT_TRUE(centred.SetScaleCentre({point, placedCore, edited}));
    EXPECT_EQ(centred.GetScaleCentre().obj, point);
    EXPECT_EQ(controller::RunLocked(controller::feature::Update(
                  mold->GetModel().GetTopComponent(), *cavity, *edit,
                  controller::feature::AfterUpdate::rebuild, true)),
              1);
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume - 30.0 * 30.0 * 20.0, 1e-6);
}

// With a second body in the mold part, the cavity acts on the body it targets alone: the cube
// half inside the mold block cuts it, or leaves everything as it was when the other body is the
// target.
TEST_F(ComponentsOperation, CavityActsOnTheTargetBodyAlone)
{
    elementary::Parameters far;
    far.length = far.width = far.sides[0].height = cube;
    far.placement = MbPlacement3D(MbCartPoint3D(200, 0, 0));
    const ParamRecord record = elementary::MakeRecord(far);
    const SPtr<PartObject> second = builder::impl::PartObjectRegistrar::Get().Create(
        elementary::kind, mold->GetModel().GetUniqueName(), &record);
    ASSERT_TRUE(AddTo(*mold, *second));
    const std::vector<unsigned> threads =
        mold->GetModel().GetPart().GetDetailSolid().GetFinalShellThreadIds();
    ASSERT_EQ(threads.size(), 2u);

    IfComponent* placedCore = Insert(*core, MbCartPoint3D(10 + 90, 40, 10));
    const SPtr<PartObject> cavity = Operation(components::cavityKind, {placedCore});
    auto& target = *QueryInterface<IfTargetBodyOperation>(static_cast<IfFeature*>(cavity.get()));
    EXPECT_FALSE(target.SetTargetBody(12345, *edited, 2));
    ASSERT_TRUE(target.SetTargetBody(threads[1], *edited, 2));
    EXPECT_EQ(target.GetTargetBody(), threads[1]);
    ASSERT_TRUE(AddTo(*mold, *cavity));
    EXPECT_EQ(cavity->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume + cubeVolume, 1e-6);

    // In its part, it takes bodies of that part only.
    EXPECT_FALSE(target.SetTargetBody(threads[0], core->GetModel().GetTopComponent(), 2));
    SPtr<PartObject> edit = cavity->Duplicate();
    ASSERT_TRUE(QueryInterface<IfTargetBodyOperation>(static_cast<IfFeature*>(edit.get()))
                    ->SetTargetBody(threads[0], *edited, 2));
    EXPECT_EQ(controller::RunLocked(controller::feature::Update(
                  mold->GetModel().GetTopComponent(), *cavity, *edit,
                  controller::feature::AfterUpdate::rebuild, true)),
              1);
    EXPECT_EQ(cavity->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume - cubeVolume / 2 + cubeVolume, 1e-6);
}

TEST_F(ComponentsOperation, UnionAddsTheComponentsAndNeedsTwo)
{
    IfComponent* beside = Insert(*core, MbCartPoint3D(10 + 100, 0, 0));
    IfComponent* above = Insert(*pin, MbCartPoint3D(10, 0, 50));
    const SPtr<PartObject> single = Operation(components::unionKind, {beside});
    ASSERT_TRUE(AddTo(*mold, *single));
    EXPECT_EQ(single->GetObjectError(), builderr::BadRecord);
    const SPtr<PartObject> both = Operation(components::unionKind, {beside, above});
    ASSERT_TRUE(AddTo(*mold, *both));
    EXPECT_EQ(both->GetObjectError(), builderr::None);
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume + 2 * cubeVolume, 1e-6);
    // One piece: the cubes touch the mold.
    EXPECT_EQ(Components(*both).GetComponentCount(), 2u);
    EXPECT_TRUE(Components(*both).RemoveComponent(0));
    EXPECT_FALSE(Components(*both).RemoveComponent(1));
    EXPECT_EQ(Components(*both).GetComponentCount(), 1u);
}

// The edited part itself, another instance of it, the assembly, and nothing are no operands;
// taking a component again renews its copy instead of listing it twice.
TEST_F(ComponentsOperation, TakesOnlyOtherComponentsAndEachOnce)
{
    IfComponent* placedCore = Insert(*core, MbCartPoint3D(10 + 40, 40, 10));
    IfComponent* secondMold = Insert(*mold, MbCartPoint3D(300, 0, 0));
    const SPtr<PartObject> cavity = Operation(components::cavityKind, {});
    // Not even through another instance of the part, before or after it joins the part.
    EXPECT_FALSE(Components(*cavity).IsSuitableComponent(Seen(secondMold)));
    ASSERT_TRUE(AddTo(*mold, *cavity));
    IfBaseOperRefComponent& list = Components(*cavity);
    EXPECT_FALSE(list.IsSuitableComponent(Seen(secondMold)));
    EXPECT_FALSE(list.IsSuitableComponent(Seen(edited)));
    EXPECT_FALSE(list.IsSuitableComponent(Seen(&assembly.Top())));
    EXPECT_FALSE(list.IsSuitableComponent({}));
    EXPECT_TRUE(list.TakeComponent(Seen(placedCore)));
    EXPECT_TRUE(list.TakeComponent(Seen(placedCore)));
    EXPECT_EQ(list.GetComponentCount(), 1u);
}

// Saved and opened alone, the part builds the same body from the copies, with the warning that
// the components are not open.
TEST_F(ComponentsOperation, OpenedWithoutTheAssemblyBuildsFromTheKeptCopies)
{
    IfComponent* placedCore = Insert(*core, MbCartPoint3D(10 + 40, 40, 10));
    const SPtr<PartObject> cavity = Operation(components::cavityKind, {placedCore});
    ASSERT_TRUE(AddTo(*mold, *cavity));
    ExpectSameAfterReopen(*mold, *BodyOf(*mold));

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*mold, bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    const PartRebuildResult& part = opened.document->GetModel().GetPart();
    const PartObject& reopened = *part.GetObject(part.GetCountObject() - 1);
    EXPECT_EQ(reopened.GetObjectError(), builderr::None);
    EXPECT_EQ(reopened.GetWarnings(), std::vector<unsigned>{builderr::KeptComponentCopy});
}

TEST_F(ComponentsOperation, DamagedRecordsFail)
{
    IfComponent* placedCore = Insert(*core, MbCartPoint3D(10 + 40, 40, 10));
    const SPtr<PartObject> cavity = Operation(components::cavityKind, {placedCore});
    const ParamRecord record = cavity->GetRecord();
    const std::vector<std::tuple<const char*, ParamValue, unsigned>> cases = {
        {"componentCount", std::int64_t(1000), builderr::BadRecord},
        {"componentCount", std::int64_t(-1), builderr::BadRecord},
        {"component0.body", std::wstring(L"not a shape"), builderr::BadRecord},
        {"component0.body", std::wstring(L"\xE9"), builderr::BadRecord},
        {"scale2", 0.0, builderr::BadSize},
        {"scale1", std::numeric_limits<double>::quiet_NaN(), builderr::BadSize},
        {"scaleCentre", NumberList{1.0, 2.0}, builderr::BadRecord},
        {"scaleCentre", NumberList{1.0, 2.0, 1e300}, builderr::BadSize},
        {"component0.placement", MbPlacement3D(MbCartPoint3D(1e300, 0, 0)), builderr::BadSize},
    };
    for (const auto& [key, value, code] : cases) {
        ParamRecord damaged = record;
        damaged.Set(key, value);
        const SPtr<PartObject> object = builder::impl::PartObjectRegistrar::Get().Create(
            components::cavityKind, mold->GetModel().GetUniqueName(), &damaged);
        ASSERT_TRUE(AddTo(*mold, *object));
        EXPECT_EQ(object->GetObjectError(), code) << key;
    }
    EXPECT_NEAR(Volume(*BodyOf(*mold)), moldVolume, 1e-6);
}

} // namespace
