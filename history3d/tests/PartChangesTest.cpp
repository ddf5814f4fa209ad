// Undo and redo of part changes recorded by the transaction's subscription.
#include "PartUndoFixture.h"

#include "modelctl3d/Layers.h"
#include "partmodel3d/IfLayered.h"

namespace undoredo::tests {
namespace {

namespace feature = controller::feature;

using PartChanges = PartUndoTest;

TEST_F(PartChanges, ThreeFeaturesAddedInOneTransactionAreOneStep)
{
    const std::wstring start = State();
    const auto probes = AddProbes(3);
    const std::wstring end = State();

    manager->Undo();
    EXPECT_EQ(State(), start);
    EXPECT_FALSE(manager->CanUndoRedo(true));
    manager->Redo();
    EXPECT_EQ(State(), end);
    for (std::size_t i = 0; i < probes.size(); ++i)
        EXPECT_EQ(part.GetObject(PartRebuildResult::systemObjectCount + i), probes[i].get());
}

TEST_F(PartChanges, RemovedFeaturesComeBackAfterTheirOldPredecessors)
{
    const auto probes = AddProbes(6);
    const std::wstring before = State();
    EXPECT_EQ(
        Change(feature::Delete(top, {probes[1].get(), probes[3].get()}, {}, false, true, false)),
        1);
    EXPECT_EQ(Order(), L"Probe:1,Probe:3,Probe:5,Probe:6");

    manager->Undo();
    EXPECT_EQ(Order(), L"Probe:1,Probe:2,Probe:3,Probe:4,Probe:5,Probe:6");
    EXPECT_EQ(State(), before);
    manager->Redo();
    EXPECT_EQ(Order(), L"Probe:1,Probe:3,Probe:5,Probe:6");
}

TEST_F(PartChanges, AnEditIsUndoneRedoneAndUndoneAgain)
{
    const auto probes = AddProbes(2);
    const SPtr<PartObject> edited = NewProbe(42);
    EXPECT_EQ(
        Change(feature::Update(top, *probes[1], *edited, feature::AfterUpdate::rebuild, false)), 1);
    for (const double expected : {1.0, 42.0, 1.0}) {
        expected == 42.0 ? manager->Redo() : manager->Undo();
        EXPECT_EQ(Value(*probes[1]), expected);
        EXPECT_EQ(Value(*probes[0]), 0.0);
    }
}

TEST_F(PartChanges, FeaturesMovedIntoAFolderComeBackInOrderAndOwner)
{
    const SPtr<PartObject> folder = NewFolder();
    const auto probes = AddProbes(3);
    Add({folder});
    const std::wstring before = State();
    std::vector<CompTrObject<IfFeature>> moved;
    for (const auto& probe : probes)
        moved.emplace_back(probe.get(), &top);
    EXPECT_EQ(Change(feature::PlaceInto(top, moved, {folder.get(), &top})), 1);
    EXPECT_EQ(probes[2]->GetOwnerId(), folder->GetObjectId());

    manager->Undo();
    EXPECT_EQ(State(), before);
    manager->Redo();
    for (const auto& probe : probes)
        EXPECT_EQ(probe->GetOwnerId(), folder->GetObjectId());
    EXPECT_EQ(Order(), L"Probe:1,Probe:2,Probe:3,Folder:1");
}

TEST_F(PartChanges, AFeatureMovedOutOfAFolderGoesBackIntoIt)
{
    const SPtr<PartObject> folder = NewFolder();
    Add({folder});
    const auto probes = AddProbes(3);
    EXPECT_EQ(Change(feature::PlaceInto(top, {{probes[0].get(), &top}}, {folder.get(), &top})), 1);
    const std::wstring before = State();
    EXPECT_EQ(Change(feature::PlaceAfter(top, {probes[0].get()}, *probes[2])), 1);
    EXPECT_EQ(Change(feature::PlaceInto(top, {{probes[1].get(), &top}}, {})), 1);

    manager->Undo();
    manager->Undo();
    EXPECT_EQ(State(), before);
}

TEST_F(PartChanges, RedoOfMovingAFolderWithAnotherObjectAfterItsMemberPutsNoneIntoIt)
{
    const SPtr<PartObject> folder = NewFolder();
    Add({folder});
    const auto probes = AddProbes(3);
    EXPECT_EQ(Change(feature::PlaceInto(top, {{probes[0].get(), &top}}, {folder.get(), &top})), 1);
    const std::wstring before = State();
    // In list order, the target's folder among them: the folder keeps out of itself, and so
    // does the other object.
    EXPECT_EQ(Change(feature::PlaceAfter(top, {folder.get(), probes[1].get()}, *probes[0])), 1);
    const std::wstring after = State();
    EXPECT_EQ(probes[1]->GetOwnerId(), 0u);

    manager->Undo();
    EXPECT_EQ(State(), before);
    manager->Redo();
    EXPECT_EQ(State(), after);
}

TEST_F(PartChanges, UndoOfMovingObjectsGivenOutOfListOrderPutsEachBackWhereItWas)
{
    const auto probes = AddProbes(5);
    const std::wstring before = State();
    EXPECT_EQ(Change(feature::PlaceAfter(top, {probes[2].get(), probes[1].get()}, *probes[4])), 1);
    EXPECT_EQ(Order(), L"Probe:1,Probe:4,Probe:5,Probe:3,Probe:2");
    const std::wstring after = State();

    manager->Undo();
    EXPECT_EQ(State(), before);
    manager->Redo();
    EXPECT_EQ(State(), after);
}

TEST_F(PartChanges, ExcludingOneAlreadyExcludedFeatureLeavesItExcludedOnUndo)
{
    const auto probes = AddProbes(3);
    EXPECT_EQ(Change(feature::Exclude(top, {probes[2].get()})), 1);
    EXPECT_EQ(Change(feature::Exclude(top, {probes[0].get(), probes[1].get(), probes[2].get()})),
              1);

    manager->Undo();
    EXPECT_EQ(probes[0]->GetExclusion(), PartObject::Exclusion::included);
    EXPECT_EQ(probes[1]->GetExclusion(), PartObject::Exclusion::included);
    EXPECT_EQ(probes[2]->GetExclusion(), PartObject::Exclusion::excluded);
    manager->Redo();
    for (const auto& probe : probes)
        EXPECT_EQ(probe->GetExclusion(), PartObject::Exclusion::excluded);
}

TEST_F(PartChanges, RollingBackFromNoRollBackIsUndoneToNoRollBack)
{
    const auto probes = AddProbes(3);
    ASSERT_EQ(part.GetRollBackObject(), nullptr);
    EXPECT_EQ(Change(feature::SetRollbackFeature(&top, probes[0].get(), true)), 1);

    manager->Undo();
    EXPECT_EQ(part.GetRollBackObject(), nullptr);
    manager->Redo();
    EXPECT_EQ(part.GetRollBackObject(), probes[0].get());
}

TEST_F(PartChanges, EnablingIsUndoneThroughTheFeaturesUpdate)
{
    const auto probes = AddProbes(2);
    EXPECT_EQ(Change(feature::SetObjectEnable(top, static_cast<IfFeature&>(*probes[1]), false)), 1);

    manager->Undo();
    EXPECT_TRUE(probes[1]->GetEnabled());
    manager->Redo();
    EXPECT_FALSE(probes[1]->GetEnabled());
}

TEST_F(PartChanges, LayersAndTheCurrentSystemComeBack)
{
    const SPtr<PartObject> system = NewSystem();
    Add({system});
    const auto probes = AddProbes(1);
    const std::wstring before = State();
    Step([&] {
        controller::RunLocked(controller::layers::SetObjectsLayer(top, {{probes[0].get(), 4}}));
        controller::RunLocked(feature::SetCurrentCS(top, static_cast<IfFeature*>(system.get())));
    });
    EXPECT_EQ(probes[0]->GetLayer(), 4u);
    EXPECT_EQ(part.GetCurrentCS(), system.get());

    manager->Undo();
    EXPECT_EQ(State(), before);
    manager->Redo();
    EXPECT_EQ(probes[0]->GetLayer(), 4u);
    EXPECT_EQ(part.GetCurrentCS(), system.get());
}

} // namespace
} // namespace undoredo::tests
