#include "AssemblyFixture.h"

#include <functional>

#include "modelctl3d/Feature.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/Mate.h"
#include "modelctl3d/Placement.h"
#include "modelctl3d/Variables.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/MtMateGroup.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/VarDouble.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace testing_model {
namespace {

using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

class PlacedLog : public model::D3ModelSubscriber
{
public:
    explicit PlacedLog(const D3Document& document) : m_document(document) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetInstancePlacement&) override
    {
        ++placed;
        return {};
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyAddFeatures&) override
    {
        ++added;
        return {};
    }
    int placed = 0;
    int added = 0;

private:
    const D3Document& m_document;
};

// Two 10 x 20 x 30 boxes of one part in an assembly; the first is fixed, the second starts
// above and beside it.
class MateController : public AssemblyFixture
{
protected:
    void SetUp() override
    {
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("MateTestBox", *part->GetUniqueName());
        ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        first = Insert(assembly.Top(), *part);
        second = Insert(assembly.Top(), *part);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(RunLocked(controller::instance::Fix(assembly.Top(), {Instance(*first)}, true)),
                  1);
        start = MbPlacement3D(MbCartPoint3D(3, 4, 45));
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(*Instance(*second), start)), 1);
        top = FaceName(0, 0, 1);
        bottom = FaceName(0, 0, -1);
    }

    // The name of the box face whose outer normal is the given direction.
    MbName FaceName(double x, double y, double z) const
    {
        const MbName name = testkit::FaceFacing(
            *model::rebuild::GetBodyBefore(*part.Top().ReturnPartRebuildResult(), nullptr),
            MbVector3D(x, y, z));
        EXPECT_NE(name, MbName()) << "no such face";
        return name;
    }

    ObjectRef Face(const PartObject& instance, const MbName& name) const
    {
        return {name, model::mate::primitiveRef, ComponentPath{instance.GetObjectId()}};
    }

    SPtr<PartObject> MakeMate(int type, ObjectRef a, ObjectRef b, int alignment)
    {
        ParamRecord values;
        values.Set("mateType", std::int64_t{type});
        values.Set("first", a);
        values.Set("second", b);
        values.Set("alignment", std::int64_t{alignment});
        return model::mate::Make(assembly->GetModel().GetUniqueName(), values);
    }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("MateTestBox", testkit::BoxBody));
    SPtr<PartObject> first, second;
    MbPlacement3D start;
    MbName top, bottom;
};

TEST_F(MateController, FaceToFaceOnRealBoxesMovesOnlyTheFreeBoxAndIsConfirmed)
{
    PlacedLog log(*assembly);
    SPtr<PartObject> mate = MakeMate(mate_solver::GCM_COINCIDENT, Face(*first, top),
                                     Face(*second, bottom), mate_solver::GCM_OPPOSITE);
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
    const MtMateGroup group(assembly.Top());
    EXPECT_EQ(group.GetTempMateError(), mate_solver::GCM_RESULT_Moved);
    EXPECT_EQ(group.GetTempMate(), mate.get());
    const MbCartPoint3D placed = Instance(*second)->GetPlacement().GetOrigin();
    EXPECT_NEAR(placed.z, 30, 1e-7) << "standing on the fixed box";
    EXPECT_NEAR(placed.x, 3, 1e-6) << "no motion in the free plane";
    EXPECT_NEAR(placed.y, 4, 1e-6);
    EXPECT_TRUE(Instance(*first)->GetPlacement() == MbPlacement3D()) << "fixed";
    EXPECT_EQ(log.placed, 1);

    ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    EXPECT_EQ(log.added, 1);
    EXPECT_EQ(group.GetMates(), std::vector<PartObject*>{mate.get()});
    EXPECT_EQ(group.GetTempMate(), nullptr);
    EXPECT_EQ(group.FindMatesByComp(*ComponentOf(*second)), std::vector<PartObject*>{mate.get()});

    // The group solves again from places set by hand, without re-measuring what it keeps.
    ASSERT_EQ(RunLocked(controller::instance::placement::Set(*Instance(*second), start)), 1);
    ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(assembly.Top())), 1);
    EXPECT_NEAR(Instance(*second)->GetPlacement().GetOrigin().z, 30, 1e-7);
}

TEST_F(MateController, ADistanceBoundToAVariableFollowsItAtTheNextSolve)
{
    EquParVar variables;
    variables.Add(L"gap", 12);
    ASSERT_EQ(RunLocked(controller::variables::Set(assembly.Top(), *GetParVariables(variables))),
              1);
    SPtr<PartObject> mate = MakeMate(mate_solver::GCM_DISTANCE, Face(*first, top),
                                     Face(*second, bottom), mate_solver::GCM_OPPOSITE);
    ParamRecord record = mate->GetRecord();
    record.Set("value", 5.0);
    ASSERT_TRUE(var_double::WriteExpression(record, "value", L"gap * 2"));
    mate->SetRecord(record);
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
    ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    EXPECT_NEAR(Instance(*second)->GetPlacement().GetOrigin().z, 30 + 24, 1e-6);

    variables.SetValue(L"gap", 20);
    ASSERT_EQ(RunLocked(controller::variables::Set(assembly.Top(), *GetParVariables(variables))),
              1);
    ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(assembly.Top())), 1);
    EXPECT_NEAR(Instance(*second)->GetPlacement().GetOrigin().z, 30 + 40, 1e-6);

    // A variable gone: the value kept stands.
    variables.Remove(L"gap");
    ASSERT_EQ(RunLocked(controller::variables::Set(assembly.Top(), *GetParVariables(variables))),
              1);
    ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(assembly.Top())), 1);
    EXPECT_NEAR(Instance(*second)->GetPlacement().GetOrigin().z, 30 + 5, 1e-6);
}

TEST_F(MateController, DisabledOrExcludedMatesAndExcludedInstancesAreNotSolved)
{
    SPtr<PartObject> mate = MakeMate(mate_solver::GCM_COINCIDENT, Face(*first, top),
                                     Face(*second, bottom), mate_solver::GCM_OPPOSITE);
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
    ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    IfComponent& top = assembly.Top();
    const struct
    {
        const char* what;
        std::function<controller::ModelActionPtr()> off, on;
    } cases[] = {
        {"a disabled mate",
         [&] {
             return controller::feature::SetObjectEnable(top, *static_cast<IfFeature*>(mate.get()),
                                                         false);
         },
         [&] {
             return controller::feature::SetObjectEnable(top, *static_cast<IfFeature*>(mate.get()),
                                                         true);
         }},
        {"an excluded mate", [&] { return controller::feature::Exclude(top, {mate.get()}); },
         [&] { return controller::feature::Include(top, {mate.get()}); }},
        {"an excluded instance", [&] { return controller::feature::Exclude(top, {second.get()}); },
         [&] { return controller::feature::Include(top, {second.get()}); }},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(*Instance(*second), start)), 1);
        ASSERT_EQ(RunLocked(c.off()), 1) << c.what;
        ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(top)), 1) << c.what;
        EXPECT_TRUE(Instance(*second)->GetPlacement() == start) << c.what;
        ASSERT_EQ(RunLocked(c.on()), 1) << c.what;
        ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(top)), 1) << c.what;
        EXPECT_NEAR(Instance(*second)->GetPlacement().GetOrigin().z, 30, 1e-7) << c.what;
    }
}

TEST_F(MateController, CancelPutsBackThePlacesKeptAtTheFirstPrepare)
{
    SPtr<PartObject> mate = MakeMate(mate_solver::GCM_COINCIDENT, Face(*first, top),
                                     Face(*second, bottom), mate_solver::GCM_OPPOSITE);
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
    ParamRecord record = mate->GetRecord();
    record.Set("alignment", std::int64_t{mate_solver::GCM_ALIGNED});
    mate->SetRecord(record);
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
    EXPECT_TRUE(Instance(*second)->GetPlacement().GetAxisZ().IsSame(MbVector3D(0, 0, -1), 1e-7))
        << "turned over";
    ASSERT_EQ(RunLocked(controller::mate::Cancel(&assembly.Top())), 1);
    EXPECT_TRUE(Instance(*second)->GetPlacement() == start);
    EXPECT_TRUE(MtMateGroup(assembly.Top()).GetMates().empty());
    EXPECT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 0) << "nothing prepared";
}

TEST_F(MateController, BadMatesAreRefusedWithNothingMoved)
{
    struct Case
    {
        const char* what;
        std::function<SPtr<PartObject>()> mate;
        std::function<IfComponent*()> where;
        int error;
    };
    IfComponent* inAssembly = &assembly.Top();
    const Case cases[] = {
        {"both references in one component",
         [&] { return MakeMate(0, Face(*second, top), Face(*second, bottom), 2); },
         [&] { return inAssembly; }, mate_solver::GCM_RESULT_Incompatible},
        {"a reference that is not there",
         [&] {
             return MakeMate(0, Face(*first, MbName{1, 2, 3}), Face(*second, bottom), 2);
         },
         [&] { return inAssembly; }, mate_solver::GCM_RESULT_Incompatible},
        {"a symmetry mate",
         [&] { return MakeMate(11, Face(*first, top), Face(*second, bottom), 2); },
         [&] { return inAssembly; }, mate_solver::GCM_RESULT_Unsupported},
        {"concentric planes",
         [&] { return MakeMate(4, Face(*first, top), Face(*second, bottom), 2); },
         [&] { return inAssembly; }, mate_solver::GCM_RESULT_Incompatible},
        {"faces of both fixed boxes apart",
         [&] {
             RunLocked(controller::instance::Fix(assembly.Top(), {Instance(*second)}, true));
             return MakeMate(0, Face(*first, top), Face(*second, bottom), -1);
         },
         [&] { return inAssembly; }, mate_solver::GCM_RESULT_ViolatedImmovable},
    };
    PlacedLog log(*assembly);
    for (const Case& c : cases) {
        SPtr<PartObject> mate = c.mate();
        EXPECT_EQ(RunLocked(controller::mate::Prepare(c.where(), *mate, nullptr, false)), 0)
            << c.what;
        EXPECT_EQ(MtMateGroup(assembly.Top()).GetTempMateError(), c.error) << c.what;
        EXPECT_TRUE(Instance(*second)->GetPlacement() == start) << c.what;
    }
    SPtr<PartObject> mate = MakeMate(0, Face(*first, top), Face(*second, bottom), -1);
    EXPECT_EQ(RunLocked(controller::mate::Prepare(&part.Top(), *mate, nullptr, false)), 0)
        << "in a part";
    EXPECT_EQ(log.placed, 0);
    EXPECT_EQ(log.added, 0);
}

// A sub-assembly of two boxes, the second standing on the first (fixed) by a mate of its own,
// inserted fixed into the assembly; the assembly's first box, fixed, is moved to x = 100. A mate
// of the assembly puts the sub-assembly's second box against the first box's left face.
class FlexibleSubAssembly : public MateController
{
protected:
    void SetUp() override
    {
        MateController::SetUp();
        lower = Insert(subAssembly.Top(), *part);
        upper = Insert(subAssembly.Top(), *part);
        ASSERT_TRUE(lower && upper);
        ASSERT_EQ(RunLocked(controller::instance::Fix(subAssembly.Top(), {Instance(*lower)}, true)),
                  1);
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(*Instance(*upper), start)), 1);
        SPtr<PartObject> inner = MakeMate(mate_solver::GCM_COINCIDENT, Face(*lower, top),
                                          Face(*upper, bottom), mate_solver::GCM_OPPOSITE);
        ASSERT_EQ(RunLocked(controller::mate::Prepare(&subAssembly.Top(), *inner, nullptr, false)),
                  1);
        ASSERT_EQ(RunLocked(controller::mate::Confirm(&subAssembly.Top())), 1);
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(
                      *Instance(*first), MbPlacement3D(MbCartPoint3D(100, 0, 0)))),
                  1);
        shown = Insert(assembly.Top(), *subAssembly);
        ASSERT_TRUE(shown);
        ASSERT_EQ(RunLocked(controller::instance::Fix(assembly.Top(), {Instance(*shown)}, true)),
                  1);
        ObjectRef right = Face(*upper, FaceName(1, 0, 0));
        right.path = ComponentPath{shown->GetObjectId(), upper->GetObjectId()};
        outer = MakeMate(mate_solver::GCM_COINCIDENT, Face(*first, FaceName(-1, 0, 0)), right,
                         mate_solver::GCM_OPPOSITE);
    }

    int Flex(std::uint32_t state)
    {
        return RunLocked(
            controller::instance::SetFlexible(assembly.Top(), {{Instance(*shown), state}}));
    }
    MbCartPoint3D Upper() { return Instance(*upper)->GetPlacement().GetOrigin(); }
    bool UpperUnmoved() { return (Upper() - MbCartPoint3D(3, 4, 30)).Length() < 1e-6; }

    SPtr<PartObject> lower, upper, shown, outer;
};

TEST_F(FlexibleSubAssembly, ARigidOnesInsideStaysAFlexibleOnesMovesHeldByItsOwnMates)
{
    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *outer, nullptr, false)), 0);
    EXPECT_NE(MtMateGroup(assembly.Top()).GetTempMateError(), mate_solver::GCM_RESULT_Moved);
    EXPECT_TRUE(UpperUnmoved()) << "rigid: nothing inside moves";
    ASSERT_EQ(RunLocked(controller::mate::Cancel(&assembly.Top())), 1);

    ASSERT_EQ(Flex(1), 1);
    std::vector<ComponentPath> paths;
    std::vector<MbPlacement3D> placements;
    MtMateGroup(assembly.Top()).GetPlaceKeeper(paths, placements);
    const ComponentPath inside{shown->GetObjectId(), upper->GetObjectId()};
    EXPECT_NE(std::find(paths.begin(), paths.end(), inside), paths.end())
        << "the keeper takes the flexible sub-assembly's movable instance";

    ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *outer, nullptr, false)), 1);
    ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    EXPECT_NEAR(Upper().x, 90, 1e-6) << "its right face on the first box's left face";
    EXPECT_NEAR(Upper().z, 30, 1e-6) << "still standing on the lower box";
    EXPECT_NEAR(Upper().y, 4, 1e-6);
    EXPECT_TRUE(Instance(*lower)->GetPlacement() == MbPlacement3D());
    EXPECT_TRUE(Instance(*shown)->GetPlacement() == MbPlacement3D());
}

TEST_F(FlexibleSubAssembly, ASourceShownTwiceStaysRigid)
{
    ASSERT_EQ(Flex(1), 1);
    ASSERT_TRUE(Insert(assembly.Top(), *subAssembly));
    EXPECT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *outer, nullptr, false)), 0);
    EXPECT_TRUE(UpperUnmoved());
}

} // namespace
} // namespace testing_model
