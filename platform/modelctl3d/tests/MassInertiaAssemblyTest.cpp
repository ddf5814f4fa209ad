// Mass-inertia of an assembly: the data of the instances' sources placed where the instances put
// them, and an instance given values of its own.
#include <gtest/gtest.h>

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/mass/MassInertia.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace {

using model::builder::impl::PartObjectRegistrar;
using namespace meta::measure_units;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

class MassInertiaAssembly : public ::testing::Test
{
protected:
    MassInertiaAssembly()
    {
        PartRebuildResult& p = part->GetModel().GetPart();
        p.Insert(PartObjectRegistrar::Get().CreateByClassName("MixAssemblyBox",
                                                              part->GetModel().GetUniqueName()),
                 p.GetCountObject());
        model::rebuild::BuildFrom(p, nullptr);
        first = Insert(MbPlacement3D());
        // Turned so that its Z axis lies along X, and moved 100 along X.
        second = Insert(MbPlacement3D(MbCartPoint3D(100, 0, 0), MbVector3D(1, 0, 0)));
    }

    IfComponent* Insert(const MbPlacement3D& placement)
    {
        SPtr<PartObject> object =
            controller::instance::Create(assembly.Top(), *part, {}, placement);
        auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()));
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(assembly.Top(), *instance)), 1);
        return instance->GetComponent();
    }

    static MixData Data(IfComponent& component)
    {
        MixData data(&component, millimetre, gram);
        EXPECT_TRUE(GetMixData(*QueryInterface<IfMixDataOwner>(&component), data, Whole, 0.1));
        return data;
    }

    PartObjectRegistrar::Registration registration = PartObjectRegistrar::Get().Register(
        testkit::BodyKind("MixAssemblyBox", testkit::BoxBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    IfComponent* first = nullptr;
    IfComponent* second = nullptr;
};

TEST_F(MassInertiaAssembly, PlacesEachInstancesSourceData)
{
    const MixData source = Data(part.Top());
    const double m = 6000 * MixData::DefaultDensity * 1e-3;
    EXPECT_NEAR(source.GetMass(), m, 1e-9 * m);
    EXPECT_NEAR(Data(*first).GetMass(), m, 1e-9 * m) << "an instance shows its source's data";

    const MixData whole = Data(assembly.Top());
    EXPECT_NEAR(whole.GetMass(), 2 * m, 1e-9 * m);
    // The second box's centre (5, 10, 15) lies at placement origin + 5 X' + 10 Y' + 15 Z'.
    const MbPlacement3D turned(MbCartPoint3D(100, 0, 0), MbVector3D(1, 0, 0));
    const MbCartPoint3D placed = MbMatrix3D().Init(turned).Apply(MbCartPoint3D(5, 10, 15));
    EXPECT_NEAR(whole.GetCentreOfMassSimple().x, (5 + placed.x) / 2, 1e-9);
    EXPECT_NEAR(whole.GetCentreOfMassSimple().y, (10 + placed.y) / 2, 1e-9);
    EXPECT_NEAR(whole.GetCentreOfMassSimple().z, (15 + placed.z) / 2, 1e-9);
    // Principal moments about each box's own centre do not change with its turn: the sum of
    // the diagonal about the common centre is each box's plus the parallel-axis terms.
    const double own = m * (1300 + 1000 + 500) / 12;
    const MbVector3D d1 = MbCartPoint3D(5, 10, 15) - whole.GetCentreOfMassSimple();
    const MbVector3D d2 = placed - whole.GetCentreOfMassSimple();
    const double trace = whole.GetMoments(0, 0) + whole.GetMoments(1, 1) + whole.GetMoments(2, 2);
    EXPECT_NEAR(trace, 2 * own + 2 * m * (d1.Dot(d1) + d2.Dot(d2)), 1e-6 * own);
}

TEST_F(MassInertiaAssembly, AnInstanceWithValuesOfItsOwnChangesTheAssembly)
{
    const double m = Data(part.Top()).GetMass();
    Data(assembly.Top());
    auto& store = *QueryInterface<IfMixDataOwner>(second);
    store.SetMixFromSource(Whole, false);
    MixData own = Data(*second);
    own.SetMass(3 * m, true, true, gram);
    ASSERT_TRUE(store.WriteMixData(Whole, own));
    EXPECT_FALSE(QueryInterface<IfMixDataOwner>(&assembly.Top())->IsMixDataActual(Whole))
        << "a change below reaches the assembly";

    EXPECT_NEAR(Data(assembly.Top()).GetMass(), 4 * m, 1e-9 * m);
    EXPECT_NEAR(Data(part.Top()).GetMass(), m, 1e-9 * m) << "the source is left alone";
}

TEST_F(MassInertiaAssembly, IsNotActualAfterTheSourceIsRebuilt)
{
    Data(assembly.Top());
    auto& owner = *QueryInterface<IfMixDataOwner>(&assembly.Top());
    ASSERT_TRUE(owner.IsMixDataActual(Whole));
    model::rebuild::BuildFrom(part->GetModel().GetPart(), nullptr);
    EXPECT_FALSE(owner.IsMixDataActual(Whole));
}

} // namespace
