// Undo and redo of what changes assembly instances: their placements (one record per instance
// and step, the places the mate group keeps swapped), fixing, flexibility and level dependence,
// and a mate prepared and confirmed in one step.
#include <gtest/gtest.h>

#include <cmath>

#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/Mate.h"
#include "modelctl3d/Placement.h"
#include "modelstore3d/EmbodimentUtils.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/MtMateGroup.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace undoredo::tests {
namespace {

using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

IfAssmComponent* Instance(PartObject& object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
}

MbPlacement3D At(double x, double y, double z)
{
    return MbPlacement3D(MbCartPoint3D(x, y, z));
}

// An assembly with its undo manager and three instances of a box part, placed apart.
class InstanceUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("UndoAssemblyBox", *part->GetUniqueName());
        ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        for (int i = 0; i < 3; ++i) {
            SPtr<PartObject> instance =
                controller::instance::Create(assembly.Top(), *part, {}, At(0, 50.0 * i, 0));
            ASSERT_TRUE(instance);
            ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), *Instance(*instance))),
                      1);
            instances.push_back(instance);
        }
    }

    int Change(controller::ModelActionPtr action)
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        return RunLocked(std::move(action));
    }
    IfAssmComponent& I(std::size_t i) { return *Instance(*instances[i]); }
    MbCartPoint3D Origin(std::size_t i) { return I(i).GetPlacement().GetOrigin(); }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("UndoAssemblyBox", testkit::BoxBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    std::vector<SPtr<PartObject>> instances;
};

TEST_F(InstanceUndo, PlacementsOfOneStepGoBackToWhereTheyStarted)
{
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(I(1), At(1, 2, 3))), 1);
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(I(1), At(4, 5, 6))), 1);
        ASSERT_EQ(RunLocked(controller::instance::Fix(assembly.Top(), {&I(2)}, true)), 1);
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(I(2), At(7, 8, 9))), 1);
    }
    manager->Undo();
    EXPECT_TRUE(Origin(1) == MbCartPoint3D(0, 50, 0));
    EXPECT_TRUE(Origin(2) == MbCartPoint3D(0, 100, 0)) << "a fixed instance placed by hand too";
    EXPECT_FALSE(I(2).IsFixed());
    manager->Redo();
    EXPECT_TRUE(Origin(1) == MbCartPoint3D(4, 5, 6));
    EXPECT_TRUE(Origin(2) == MbCartPoint3D(7, 8, 9));
    EXPECT_TRUE(I(2).IsFixed());
}

TEST_F(InstanceUndo, FlexibilityGoesBackToTheStateBeforeAndSwapsPlacements)
{
    ASSERT_EQ(Change(controller::instance::SetFlexible(assembly.Top(), {{&I(0), 2, 16}})), 1);
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ASSERT_EQ(RunLocked(controller::instance::SetFlexible(assembly.Top(), {{&I(0), 1, 8}})), 1);
        // What a solve after the change would move.
        ASSERT_EQ(RunLocked(controller::instance::placement::Set(I(1), At(0, 0, 30))), 1);
    }
    manager->Undo();
    EXPECT_EQ(I(0).GetFlexible(), 2u) << "state 2 returns";
    EXPECT_EQ(I(0).GetFlexibleValue(), 16);
    EXPECT_TRUE(Origin(1) == MbCartPoint3D(0, 50, 0));
    manager->Redo();
    EXPECT_EQ(I(0).GetFlexible(), 1u);
    EXPECT_TRUE(Origin(1) == MbCartPoint3D(0, 0, 30));
    manager->Undo();
    manager->Undo();
    EXPECT_EQ(I(0).GetFlexible(), 0u);
}

TEST_F(InstanceUndo, FixingTwoOfWhichOneIsDeletedSinceReleasesTheOther)
{
    ASSERT_EQ(Change(controller::instance::Fix(assembly.Top(), {&I(0), &I(1)}, true)), 1);
    // Deleted without recording, as by a change that keeps no history.
    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {instances[1].get()}, {}, true,
                                                    true, false)),
              1);
    manager->Undo();
    EXPECT_FALSE(I(0).IsFixed());
    manager->Redo();
    EXPECT_TRUE(I(0).IsFixed());
}

TEST_F(InstanceUndo, AdditionalNumberAndLayoutGeometryGoBackAndForth)
{
    ASSERT_EQ(Change(controller::instance::SetAddNum(I(0), L"A-1")), 1);
    ASSERT_EQ(Change(controller::instance::MakeComponentOfLayoutGeom(I(0), true)), 1);
    manager->Undo();
    EXPECT_FALSE(I(0).IsLayoutGeometry());
    EXPECT_EQ(I(0).GetAddNum(), L"A-1");
    manager->Undo();
    EXPECT_EQ(I(0).GetAddNum(), L"");
    EXPECT_EQ(I(0).GetSourceComponent(), &part.Top()) << "the instance keeps showing its source";
    manager->Redo();
    manager->Redo();
    EXPECT_EQ(I(0).GetAddNum(), L"A-1");
    EXPECT_TRUE(I(0).IsLayoutGeometry());
}

TEST_F(InstanceUndo, ASourceChangedGoesBackAndItsDocumentStaysOpenMeanwhile)
{
    testkit::HeldDocument other{SysDocumentType::dt_3DPart};
    ASSERT_EQ(Change(controller::instance::ChangeSourceDoc(I(0), *other, {})), 1);
    ASSERT_EQ(Change(controller::instance::ChangeObserveSourceFile(I(0), true)), 1);
    EXPECT_EQ(I(0).GetSourceComponent(), &other.Top());
    manager->Undo();
    EXPECT_FALSE(I(0).IsObserveSourceFile());
    manager->Undo();
    EXPECT_EQ(I(0).GetSourceComponent(), &part.Top());
    other.Release();
    manager->Redo();
    ASSERT_NE(I(0).GetSourceComponent(), nullptr) << "kept open by the record";
    EXPECT_NE(I(0).GetSourceComponent(), &part.Top());
    manager->Redo();
    EXPECT_TRUE(I(0).IsObserveSourceFile());
}

TEST_F(InstanceUndo, RefusedChangesRecordNothing)
{
    MbPlacement3D skewed;
    skewed.InitXY(MbCartPoint3D(), MbVector3D(1, 0, 0), MbVector3D(1, 1, 0), false);
    ParamRecord values;
    values.Set("first", ObjectRef{MbName{7, 7}, model::mate::primitiveRef,
                                  ComponentPath{instances[0]->GetObjectId()}});
    values.Set("second",
               ObjectRef{MbName(), otype::Component, ComponentPath{instances[1]->GetObjectId()}});
    SPtr<PartObject> missing = model::mate::Make(assembly->GetModel().GetUniqueName(), values);
    const std::function<controller::ModelActionPtr()> refused[] = {
        [&] { return controller::instance::placement::Set(I(0), skewed); },
        [&] {
            return controller::instance::SetFlexible(assembly.Top(), {{&I(0), 7, 0}});
        },
        [&] { return controller::mate::Prepare(&assembly.Top(), *missing, nullptr, false); },
        [&] { return controller::mate::Prepare(&part.Top(), *missing, nullptr, false); },
        [&] { return controller::instance::ChangeSourceDoc(I(0), L"/nonexistent/box.vxp", {}); },
    };
    for (const auto& action : refused)
        EXPECT_EQ(Change(action()), 0);
    EXPECT_FALSE(manager->CanUndoRedo(true)) << "no step recorded";
    EXPECT_TRUE(Origin(0) == MbCartPoint3D(0, 0, 0));
}

TEST_F(InstanceUndo, LevelDependenceSwaps)
{
    // Each instance is found by its own path, though every one shows the same part.
    for (std::size_t i : {0, 2}) {
        ASSERT_EQ(Change(controller::instance::SetLevelDependence(I(i), 3)), 1);
        ASSERT_EQ(Change(controller::instance::SetLevelDependence(I(i), 5)), 1);
        manager->Undo();
        EXPECT_EQ(I(i).GetLevelDependence(), 3) << i;
        manager->Undo();
        EXPECT_EQ(I(i).GetLevelDependence(), 0) << i;
        manager->Redo();
        manager->Redo();
        EXPECT_EQ(I(i).GetLevelDependence(), 5) << i;
        EXPECT_EQ(I(1).GetLevelDependence(), 0) << i;
    }
}

// The states set one by one: each change is one step, several in one transaction one step; a
// change that leaves them as they were records nothing.
TEST_F(InstanceUndo, AdditionalNumberSettingSourceObservingAndBillOfMaterialsFlagsSwap)
{
    ASSERT_EQ(Change(controller::instance::SetAddNum(I(0), L"A-7")), 1);
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ASSERT_EQ(RunLocked(controller::instance::SetInstanceSetting(I(0), 42)), 1);
        ASSERT_EQ(RunLocked(controller::instance::ChangeObserveSourceFile(I(0), true)), 1);
        ASSERT_EQ(RunLocked(controller::instance::SetCreateSpcObject(I(0), false)), 1);
        ASSERT_EQ(RunLocked(controller::instance::SetRevealComposition(I(0), true)), 1);
    }
    ASSERT_EQ(Change(controller::instance::SetAddNum(I(1), L"")), 1) << "no change, no step";
    manager->Undo();
    EXPECT_EQ(I(0).GetInstanceSetting(), 0);
    EXPECT_FALSE(I(0).IsObserveSourceFile());
    EXPECT_TRUE(I(0).IsCreateSpcObject());
    EXPECT_FALSE(I(0).IsRevealComposition());
    EXPECT_EQ(I(0).GetAddNum(), L"A-7");
    manager->Undo();
    EXPECT_EQ(I(0).GetAddNum(), L"");
    EXPECT_FALSE(manager->CanUndoRedo(true));
    manager->Redo();
    manager->Redo();
    EXPECT_EQ(I(0).GetAddNum(), L"A-7");
    EXPECT_EQ(I(0).GetInstanceSetting(), 42);
    EXPECT_TRUE(I(0).IsRevealComposition());
    EXPECT_FALSE(I(0).IsCreateSpcObject());
}

TEST_F(InstanceUndo, InstancesPutBackAreFollowedByAnUpdateOfTheAssemblysVariant)
{
    using embodiment::utils::GetVariantStamp;
    const std::uint64_t start = GetVariantStamp(assembly.Top());
    ASSERT_EQ(Change(controller::feature::Delete(assembly.Top(), {instances[1].get()}, {}, true,
                                                 true, false)),
              1);
    EXPECT_EQ(GetVariantStamp(assembly.Top()), start) << "a removal is the controllers' own";
    manager->Undo();
    EXPECT_EQ(GetVariantStamp(assembly.Top()), start + 1);
    EXPECT_EQ(GetVariantStamp(part.Top()), 0u) << "the source's variant is not the one updated";
    manager->Redo();
    EXPECT_EQ(GetVariantStamp(assembly.Top()), start + 1);
    manager->Undo();
    EXPECT_EQ(GetVariantStamp(assembly.Top()), start + 2);
}

// An instance deleted while it carried the in-place flag: put back by undo, it keeps the flag
// only while another instance of the assembly is being edited in place.
TEST_F(InstanceUndo, AnInstancePutBackLosesItsInPlaceFlagUnlessAnEditIsUnderWay)
{
    for (const bool otherInPlace : {false, true}) {
        SCOPED_TRACE(otherInPlace ? "another instance edited in place" : "no edit under way");
        I(1).SetInPlaceFlag(true);
        ASSERT_EQ(Change(controller::feature::Delete(assembly.Top(), {instances[1].get()}, {}, true,
                                                     true, false)),
                  1);
        I(0).SetInPlaceFlag(otherInPlace);
        manager->Undo();
        ASSERT_EQ(assembly.Top().GetSubComponentCount(), 3u);
        EXPECT_EQ(I(1).GetInPlaceFlag(), otherInPlace);
        EXPECT_EQ(I(0).GetInPlaceFlag(), otherInPlace) << "instances left in place keep theirs";
        EXPECT_FALSE(I(2).GetInPlaceFlag());
        I(0).SetInPlaceFlag(false);
        I(1).SetInPlaceFlag(false);
    }
}

// The first box fixed, the second standing on it by a confirmed mate (one step).
class MatedUndo : public InstanceUndo
{
protected:
    void SetUp() override
    {
        InstanceUndo::SetUp();
        const SPtr<const MbSolid> solid =
            model::rebuild::GetBodyBefore(*part.Top().ReturnPartRebuildResult(), nullptr);
        const MbName top = testkit::FaceFacing(*solid, MbVector3D(0, 0, 1));
        const MbName bottom = testkit::FaceFacing(*solid, MbVector3D(0, 0, -1));
        ASSERT_EQ(Change(controller::instance::Fix(assembly.Top(), {&I(0)}, true)), 1);
        ParamRecord values;
        values.Set("first",
                   ObjectRef{top, model::mate::primitiveRef, {instances[0]->GetObjectId()}});
        values.Set("second",
                   ObjectRef{bottom, model::mate::primitiveRef, {instances[1]->GetObjectId()}});
        values.Set("alignment", std::int64_t{mate_solver::GCM_OPPOSITE});
        mate = model::mate::Make(assembly->GetModel().GetUniqueName(), values);
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *mate, nullptr, false)), 1);
        ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    }
    std::wstring Dump() const { return model::DumpPart(*assembly.Top().ReturnPartRebuildResult()); }

    // The mate's record with the values changed.
    SPtr<PartObject> Edited(const PartObject& object, const ParamRecord& values) const
    {
        SPtr<PartObject> copy = object.Duplicate();
        ParamRecord record = copy->GetRecord();
        for (const auto& [key, value] : values.GetValues())
            record.Set(key, value);
        copy->SetRecord(record);
        return copy;
    }

    SPtr<PartObject> mate;
};

TEST_F(MatedUndo, TwoMatedInstancesDeletedComeBackWithTheirMateSourcesAndPlaces)
{
    const std::wstring before = Dump();
    ASSERT_EQ(Change(controller::feature::Delete(
                  assembly.Top(), {instances[0].get(), instances[1].get(), mate.get()}, {}, true,
                  true, false)),
              1);
    const std::wstring after = Dump();
    EXPECT_EQ(assembly.Top().GetSubComponentCount(), 1u);
    manager->Undo();
    EXPECT_EQ(Dump(), before);
    ASSERT_EQ(assembly.Top().GetSubComponentCount(), 3u);
    EXPECT_EQ(I(0).GetSourceComponent(), &part.Top()) << "the source shown again";
    EXPECT_EQ(I(1).GetSourceComponent(), &part.Top());
    EXPECT_EQ(MtMateGroup(assembly.Top()).GetMates().size(), 1u);
    std::vector<std::pair<IfAssmComponent*, MbPlacement3D>> moves;
    EXPECT_EQ(MtMateGroup(assembly.Top()).Solve(moves), mate_solver::GCM_RESULT_Satisfied);
    manager->Redo();
    EXPECT_EQ(Dump(), after);
}

TEST_F(MatedUndo, AMateEditedThroughAPreparedCopyIsUndoneRedoneAndUndoneWithItsMoves)
{
    const std::wstring before = Dump();
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ParamRecord distance;
        distance.Set("mateType", std::int64_t{mate_solver::GCM_DISTANCE});
        distance.Set("value", 12.0);
        // The copy keeps the mate's id, so prepared it stands for the mate instead of joining it.
        const SPtr<PartObject> edited = Edited(*mate, distance);
        ASSERT_EQ(RunLocked(controller::mate::Prepare(&assembly.Top(), *edited, nullptr, false)),
                  1);
        ASSERT_EQ(
            RunLocked(controller::feature::Update(assembly.Top(), *mate, *edited,
                                                  controller::feature::AfterUpdate::none, false)),
            1);
        ASSERT_EQ(RunLocked(controller::mate::Confirm(&assembly.Top())), 1);
    }
    const std::wstring after = Dump();
    ASSERT_NEAR(Origin(1).z, 42, 1e-7);
    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_EQ(Dump(), before) << round;
        EXPECT_NEAR(Origin(1).z, 30, 1e-7) << round;
        if (round == 0) {
            manager->Redo();
            EXPECT_EQ(Dump(), after);
        }
    }
}

TEST_F(MatedUndo, AMatePreparedAndConfirmedInOneStepIsUndoneWithItsMoves)
{
    manager->Undo();
    EXPECT_TRUE(MtMateGroup(assembly.Top()).GetMates().empty());
    EXPECT_TRUE(Origin(1) == MbCartPoint3D(0, 50, 0));
    manager->Redo();
    ASSERT_EQ(MtMateGroup(assembly.Top()).GetMates().size(), 1u);
    EXPECT_NEAR(Origin(1).z, 30, 1e-7);
}

TEST_F(MatedUndo, AMateEditedAndSolvedIsUndoneRedoneAndUndoneWithItsMoves)
{
    const std::wstring before = Dump();
    ParamRecord distance;
    distance.Set("mateType", std::int64_t{mate_solver::GCM_DISTANCE});
    distance.Set("value", 12.0);
    const SPtr<PartObject> edited = Edited(*mate, distance);
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        ASSERT_EQ(
            RunLocked(controller::feature::Update(assembly.Top(), *mate, *edited,
                                                  controller::feature::AfterUpdate::none, false)),
            1);
        ASSERT_EQ(RunLocked(controller::placement::RepositionByMates(assembly.Top())), 1);
    }
    const std::wstring after = Dump();
    ASSERT_NEAR(std::abs(Origin(1).z - 30), 12, 1e-6) << "12 mm off the first box";
    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_EQ(Dump(), before);
        EXPECT_NEAR(Origin(1).z, 30, 1e-7);
        manager->Redo();
        EXPECT_EQ(Dump(), after);
    }
}

TEST_F(MatedUndo, TwoMatesWhoseNameHashesShareTheirLowBitsComeBackEachToItself)
{
    // A second mate whose name's hash has the low 16 bits of the first's.
    std::uint32_t id = mate->GetObjectId() + 1;
    while ((MakeObjectName(id).Hash() & 0xFFFFu) != (mate->GetId().Hash() & 0xFFFFu))
        ++id;
    ParamRecord values = mate->GetRecord();
    const ObjectRef* second = values.GetAs<ObjectRef>("second");
    ASSERT_TRUE(second);
    values.Set("second", ObjectRef{second->name, second->objType, {instances[2]->GetObjectId()}});
    SPtr<PartObject> other(
        new PartObject(model::mate::GetKind(), id, MakeObjectName(id), L"Mate:2", values));
    ASSERT_EQ(RunLocked(controller::feature::Add(assembly.Top(), {other.get()}, nullptr, false,
                                                 controller::feature::AfterAdd::none)),
              1);
    ASSERT_EQ(other->GetObjectId(), id);
    const std::wstring before = Dump();

    ParamRecord status1, status2;
    status1.Set("jointStatus", std::int64_t{1});
    status2.Set("jointStatus", std::int64_t{2});
    ASSERT_EQ(Change(controller::feature::Update(assembly.Top(),
                                                 {{mate.get(), Edited(*mate, status1).get()},
                                                  {other.get(), Edited(*other, status2).get()}},
                                                 controller::feature::AfterUpdate::none, false)),
              1);
    const std::wstring after = Dump();
    manager->Undo();
    EXPECT_EQ(Dump(), before);
    manager->Redo();
    EXPECT_EQ(Dump(), after);
}

} // namespace
} // namespace undoredo::tests
