// The placement matrix of a component's embodiment and an assembly's dismantle parameters, set
// through their controllers.
#include <gtest/gtest.h>

#include <limits>

#include "geomix/MbAxis3D.h"
#include "modelctl3d/Component.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/HeldDocument.h"

namespace {

using controller::RunLocked;

class ComponentController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            SPtr<PartObject> object =
                controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
            instances.push_back(object);
            ASSERT_EQ(RunLocked(controller::instance::Add(
                          assembly.Top(),
                          *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get())))),
                      1);
        }
    }

    Assembly3D& Top() { return *AsAssembly3D(&assembly.Top()); }
    IfComponent& InstanceComponent()
    {
        return *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instances[0].get()))
                    ->GetComponent();
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::vector<SPtr<PartObject>> instances;
};

TEST_F(ComponentController, APlacementThroughAnInstanceTurnsItsSourcesEmbodiment)
{
    MbMatrix3D turned;
    turned.Rotate(MbAxis3D(MbCartPoint3D(), MbVector3D(0, 0, 1)), 1.0).Move(MbVector3D(1, 2, 3));
    ASSERT_EQ(RunLocked(controller::component::SetPlacement(InstanceComponent(), turned)), 1);
    const MbMatrix3D& kept = AsAssembly3D(&part.Top())->GetPlacementMatrix();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(kept.El(row, column), turned.El(row, column));
    EXPECT_TRUE(Top().GetPlacementMatrix().IsSingle()) << "the assembly's own is untouched";
}

TEST_F(ComponentController, SingularOrNotFiniteMatricesAreRefused)
{
    MbMatrix3D flat;
    flat.Scale(0);
    const MbMatrix3D notFinite(MbVector3D(1, 0, 0), MbVector3D(0, 1, 0), MbVector3D(0, 0, 1),
                               MbCartPoint3D(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    for (const MbMatrix3D& bad : {flat, notFinite}) {
        EXPECT_EQ(RunLocked(controller::component::SetPlacement(part.Top(), bad)), 0);
        EXPECT_TRUE(AsAssembly3D(&part.Top())->GetPlacementMatrix().IsSingle());
    }
}

TEST_F(ComponentController, DismantleParametersAreSetOnAnAssemblyNamingItsInstancesOnly)
{
    DismantleComponentsParameters params;
    params.shifts.push_back({instances[1]->GetId(), MbVector3D(0, 0, 40)});
    ASSERT_EQ(RunLocked(controller::component::SetDismantleParams(assembly.Top(), params)), 1);
    EXPECT_EQ(Top().GetDismantleParams(), params);

    struct Case
    {
        const char* what;
        IfComponent* component;
        MbName instance;
    };
    const Case refused[] = {
        {"a part document", &part.Top(), instances[0]->GetId()},
        {"an instance's component", &InstanceComponent(), instances[0]->GetId()},
        {"an instance not listed", &assembly.Top(), MbName{9999}},
        {"an object that is no instance", &assembly.Top(),
         Top().GetPart().GetDefaultObject(0)->GetId()},
    };
    for (const Case& c : refused) {
        DismantleComponentsParameters other;
        other.shifts.push_back({c.instance, MbVector3D(5, 0, 0)});
        EXPECT_EQ(RunLocked(controller::component::SetDismantleParams(*c.component, other)), 0)
            << c.what;
        EXPECT_EQ(Top().GetDismantleParams(), params) << c.what;
    }
}

TEST_F(ComponentController, RestoringReferencesLetsGoOfInstancesNoLongerListed)
{
    DismantleComponentsParameters params;
    params.shifts.push_back({instances[0]->GetId(), MbVector3D(0, 0, 10)});
    params.shifts.push_back({MbName{9999}, MbVector3D(0, 0, 20)});
    params.shifts.push_back({instances[1]->GetId(), MbVector3D(0, 0, 30)});
    params.RestoreReferences(Top().GetPart());
    ASSERT_EQ(params.shifts.size(), 2u);
    EXPECT_EQ(params.shifts[0].instance, instances[0]->GetId());
    EXPECT_EQ(params.shifts[1].instance, instances[1]->GetId());
}

} // namespace
