// What other libraries record themselves: feature updates, added features and variables.
#include "PartUndoFixture.h"

#include "history3d/RecordChanges.h"

#include "filemodel/MdUndoItem.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/AssertReports.h"

namespace undoredo::tests {
namespace {

namespace feature = controller::feature;

class RecordChanges : public PartUndoTest
{
protected:
    // Gives the probe a new value without a notification, as a sketch mode would.
    void SetQuietly(PartObject& probe, double value)
    {
        model::utils::Process(top, [&] {
            ParamRecord record = probe.GetRecord();
            record.Set("value", value);
            probe.SetRecord(record);
        });
    }

    std::unique_ptr<MdUndoItem> VariablesItem()
    {
        return std::make_unique<EquParVarUndoItem>(std::make_unique<SaveEquParVarContainer>(),
                                                   nullptr);
    }
    void SetVariable(double value)
    {
        model::utils::Process(top, [&] {
            part.GetEquParVar().SetValue(L"a", value);
            part.GetEquParVar().Recalculate();
        });
    }
    double Variable(const wchar_t* name) const { return part.GetEquParVar().Find(name)->value; }
};

TEST_F(RecordChanges, AnUpdateRecordedOutsideATransactionIsAStepOfItsOwn)
{
    const auto probes = AddProbes(1);
    const std::vector<std::unique_ptr<Command>> records =
        CreateUpdateCommand(*manager, top, *probes[0]);
    EXPECT_EQ(records.size(), 3u);

    AddUpdateCommand(*manager, top, *probes[0]);
    SetQuietly(*probes[0], 5);
    manager->Undo();
    EXPECT_EQ(Value(*probes[0]), 0.0);
    EXPECT_EQ(part.GetCountObject(), PartRebuildResult::systemObjectCount + 1);
    manager->Redo();
    EXPECT_EQ(Value(*probes[0]), 5.0);
}

TEST_F(RecordChanges, AnUpdateRecordedInsideATransactionJoinsItsStep)
{
    const auto probes = AddProbes(2);
    Step([&] {
        controller::RunLocked(
            feature::SetObjectEnable(top, static_cast<IfFeature&>(*probes[0]), false));
        AddUpdateCommand(*manager, top, *probes[1]);
        SetQuietly(*probes[1], 9);
    });
    manager->Undo();
    EXPECT_TRUE(probes[0]->GetEnabled());
    EXPECT_EQ(Value(*probes[1]), 1.0);
}

TEST_F(RecordChanges, NothingIsRecordedWhileRecordingIsLocked)
{
    const auto probes = AddProbes(1);
    manager->EnableRecording(false);
    EXPECT_TRUE(CreateUpdateCommand(*manager, top, *probes[0]).empty());
    AddUpdateCommand(*manager, top, *probes[0]);
    manager->EnableRecording(true);
    manager->Undo();
    EXPECT_EQ(part.GetCountObject(), PartRebuildResult::systemObjectCount);
}

TEST_F(RecordChanges, FeaturesAddedElsewhereAreTakenOutByUndo)
{
    const SPtr<PartObject> probe = NewProbe(3);
    model::utils::Process(top, [&] { part.Insert(probe, part.GetCountObject()); });
    std::vector<SPtr<IfFeature>> added{probe.get(), probe.get()};
    AddUndoAddFeatures(*manager, top, std::move(added));

    manager->Undo();
    EXPECT_EQ(part.GetCountObject(), PartRebuildResult::systemObjectCount);
    manager->Redo();
    EXPECT_EQ(part.GetObject(PartRebuildResult::systemObjectCount), probe.get());

    AddUndoAddFeatures(*manager, top, {});
    EXPECT_TRUE(manager->CanUndoRedo(true));
}

TEST_F(RecordChanges, ARedoOfAnUpdateThatWasNeverUndoneChangesNothing)
{
    const testkit::AssertReports reports;
    const auto probes = AddProbes(1);
    std::vector<std::unique_ptr<Command>> records = CreateUpdateCommand(*manager, top, *probes[0]);
    SetQuietly(*probes[0], 4);
    EXPECT_FALSE(records[1]->Redo());
    EXPECT_EQ(Value(*probes[0]), 4.0);
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
}

TEST_F(RecordChanges, VariablesGoBackAndForth)
{
    model::utils::Process(top, [&] {
        part.GetEquParVar().Add(L"a", 1);
        part.GetEquParVar().AddExpression(L"b", L"a * 10");
        part.GetEquParVar().Recalculate();
    });
    Step([&] {
        std::unique_ptr<MdUndoItem> item = VariablesItem();
        EXPECT_TRUE(manager->AddVariablesUndo(item, top));
        EXPECT_FALSE(static_cast<EquParVarUndoItem&>(*item).container);
        SetVariable(2);
    });
    EXPECT_EQ(Variable(L"b"), 20.0);
    for (const double expected : {10.0, 20.0, 10.0}) {
        expected == 20.0 ? manager->Redo() : manager->Undo();
        EXPECT_EQ(Variable(L"b"), expected);
    }
}

TEST_F(RecordChanges, OnlyAnItemOfSavedVariablesIsTaken)
{
    std::unique_ptr<MdUndoItem> none;
    std::unique_ptr<MdUndoItem> other = std::make_unique<MdUndoItem>(61);
    std::unique_ptr<MdUndoItem> empty =
        std::make_unique<EquParVarUndoItem>(nullptr, SPtr<IfSomething>());
    EXPECT_FALSE(manager->AddVariablesUndo(none, top));
    EXPECT_FALSE(manager->AddVariablesUndo(other, top));
    EXPECT_FALSE(manager->AddVariablesUndo(empty, top));

    manager->EnableRecording(false);
    std::unique_ptr<MdUndoItem> item = VariablesItem();
    EXPECT_FALSE(manager->AddVariablesUndo(item, top));
    EXPECT_TRUE(static_cast<EquParVarUndoItem&>(*item).container);
    manager->EnableRecording(true);
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

} // namespace
} // namespace undoredo::tests
