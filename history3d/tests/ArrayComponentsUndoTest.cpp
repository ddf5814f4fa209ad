// Component arrays in an assembly and the undo of their edits: the copies an edit adds or
// removes come back or go as the same objects, at their places; adding and deleting an array
// takes its copies along; bad layouts are refused before anything is recorded.
#include <gtest/gtest.h>

#include "history3d/IManager.h"
#include "history3d/Impl/FindObjectByName.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/Variables.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfInContainer.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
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

// An assembly with its undo manager, one instance of a box part and a mesh array of it along X.
class ArrayUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("UndoArrayBox", *part->GetUniqueName());
        ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        source = controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
        ASSERT_TRUE(source);
        ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), *Instance(*source))), 1);
        array = model::array::MakeMesh(Names(), Layout(5, 1));
        ASSERT_EQ(Change(controller::feature::Add(assembly.Top(), {array.get()}, nullptr, false,
                                                  controller::feature::AfterAdd::rebuild)),
                  1);
    }

    UniqueName& Names() { return *assembly->GetUniqueName(); }
    PartRebuildResult& Part() { return *assembly.Top().ReturnPartRebuildResult(); }

    ParamRecord Layout(std::int64_t count1, std::int64_t count2) const
    {
        ParamRecord record;
        record.Set("source", ObjectRef{source->GetId(), otype::Component, {}});
        record.Set("count1", count1);
        record.Set("count2", count2);
        record.Set("step1", 20.0);
        record.Set("step2", 30.0);
        return record;
    }

    int Change(controller::ModelActionPtr action)
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        return RunLocked(std::move(action));
    }

    // Gives the array another layout in one step, as an edit of it does.
    int Edit(std::int64_t count1, std::int64_t count2 = 1)
    {
        SPtr<PartObject> edited = array->Duplicate();
        ParamRecord record = edited->GetRecord();
        const ParamRecord layout = Layout(count1, count2);
        for (const auto& [key, value] : layout.GetValues())
            record.Set(key, value);
        edited->SetRecord(record);
        return Change(controller::feature::Update(assembly.Top(), *array, *edited,
                                                  controller::feature::AfterUpdate::rebuild, true));
    }

    std::vector<PartObject*> Copies()
    {
        std::vector<PartObject*> copies;
        for (IfAssmComponent* copy :
             QueryInterface<IfComponentArray>(static_cast<IfFeature*>(array.get()))
                 ->GetGeneratedInstances())
            copies.push_back(GetPartObject(QueryInterface<IfFeature>(copy)));
        return copies;
    }
    std::vector<std::uint32_t> CopyIds()
    {
        std::vector<std::uint32_t> ids;
        for (PartObject* copy : Copies())
            ids.push_back(copy->GetObjectId());
        return ids;
    }
    std::wstring Dump() { return model::DumpPart(Part()); }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("UndoArrayBox", testkit::BoxBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    SPtr<PartObject> source;
    SPtr<PartObject> array;
};

TEST_F(ArrayUndo, CopiesAreNamedPlacedAndAnswerTheirArray)
{
    const std::vector<PartObject*> copies = Copies();
    ASSERT_EQ(copies.size(), 4u);
    for (std::uint32_t i = 0; i < copies.size(); ++i) {
        EXPECT_TRUE(copies[i]->GetId() ==
                    model::array::MemberName(array->GetObjectId(), source->GetObjectId(), i + 1));
        EXPECT_TRUE(Instance(*copies[i])->IsComponentCopy()) << "the array-member marker";
        EXPECT_EQ(static_cast<const IfInContainer*>(copies[i])->GetSourceObject(),
                  static_cast<IfSomething*>(static_cast<IfFeature*>(array.get())));
        EXPECT_TRUE(Instance(*copies[i])->GetPlacement().GetOrigin() ==
                    MbCartPoint3D(20.0 * (i + 1), 0, 0));
        EXPECT_EQ(Instance(*copies[i])->GetSourceComponent(),
                  Instance(*source)->GetSourceComponent());
    }
    // The row of sub-elements finds the array by the name of one of its copies.
    EXPECT_EQ(impl::FindObjectByName(copies[2]->GetId(), 57, &Part()),
              static_cast<IfFeature*>(array.get()));
    EXPECT_EQ(impl::FindObjectByName(MbName{1, 2, 3}, 57, &Part()), nullptr);
}

TEST_F(ArrayUndo, GrowingUndoneKeepsTheFirstCopiesAndRedoneBringsTheSameNewOnes)
{
    const std::wstring five = Dump();
    const std::vector<std::uint32_t> fiveIds = CopyIds();
    ASSERT_EQ(Edit(4, 2), 1);
    ASSERT_EQ(Copies().size(), 7u);
    const std::wstring eight = Dump();
    const std::vector<std::uint32_t> eightIds = CopyIds();
    EXPECT_TRUE(std::equal(fiveIds.begin(), fiveIds.begin() + 3, eightIds.begin()))
        << "elements that stay keep their copies";

    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_EQ(Dump(), five);
        EXPECT_EQ(CopyIds(), fiveIds);
        manager->Redo();
        EXPECT_EQ(Dump(), eight);
        EXPECT_EQ(CopyIds(), eightIds);
    }
}

TEST_F(ArrayUndo, ShrinkingUndonePutsTheRemovedCopiesBackAtTheirPlaces)
{
    // Something after the copies, so that a copy put back at the end would show.
    SPtr<PartObject> later =
        controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
    ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), *Instance(*later))), 1);
    const std::wstring eight = Dump();
    const std::vector<std::uint32_t> ids = CopyIds();
    ASSERT_EQ(Edit(2), 1);
    EXPECT_EQ(Copies().size(), 1u);
    const std::wstring two = Dump();
    manager->Undo();
    EXPECT_EQ(Dump(), eight);
    EXPECT_EQ(CopyIds(), ids);
    EXPECT_EQ(Part().GetIndex(*later), Part().GetCountObject() - 1);
    manager->Redo();
    EXPECT_EQ(Dump(), two);
    manager->Undo();
    EXPECT_EQ(Dump(), eight);
}

TEST_F(ArrayUndo, AddingAndDeletingTakeTheCopiesAlong)
{
    const std::wstring withArray = Dump();
    ASSERT_EQ(Change(controller::feature::Delete(
                  assembly.Top(), {static_cast<IfFeature*>(array.get())}, {}, false, true, false)),
              1);
    EXPECT_EQ(Part().GetInstances().size(), 1u) << "only the source stays";
    const std::wstring without = Dump();
    manager->Undo();
    EXPECT_EQ(Dump(), withArray);
    manager->Undo(); // the array's addition
    EXPECT_EQ(Dump(), without);
    manager->Redo();
    EXPECT_EQ(Dump(), withArray);
    EXPECT_EQ(Copies().size(), 4u);
}

TEST_F(ArrayUndo, VariablesChangedThroughACopyAreNotRecorded)
{
    manager->ClearHistory();
    EquParVar variables;
    variables.Add(L"a", 3);
    IfComponent* copy = Instance(*Copies()[0])->GetComponent();
    ASSERT_EQ(Change(controller::variables::Set(*copy, *GetParVariables(variables))), 1);
    EXPECT_FALSE(manager->CanUndoRedo(true));
    variables.SetValue(L"a", 4);
    ASSERT_EQ(Change(controller::variables::Set(*Instance(*source)->GetComponent(),
                                                *GetParVariables(variables))),
              1);
    EXPECT_TRUE(manager->CanUndoRedo(true)) << "the same through the source's instance is";
}

TEST_F(ArrayUndo, BadLayoutsAreRefusedWithNothingChangedOrRecorded)
{
    struct Case
    {
        const char* what;
        std::int64_t count1;
        std::int64_t count2;
    };
    const Case cases[] = {
        {"no element", 0, 1},          {"no row", 3, 0},
        {"negative", -2, 1},           {"too many", model::array::maxElements + 1, 1},
        {"too many in all", 200, 200},
    };
    const std::wstring before = Dump();
    for (const Case& c : cases) {
        EXPECT_EQ(Edit(c.count1, c.count2), 0) << c.what;
        EXPECT_EQ(Dump(), before) << c.what;
        EXPECT_FALSE(manager->CanUndoRedo(false));
    }
    // The last step is still the array's addition.
    manager->Undo();
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Part().GetInstances().size(), 1u);

    // An array of a copy of its own, or of nothing, is refused as it is added.
    SPtr<PartObject> orphan = model::array::MakeCircular(Names(), ParamRecord());
    EXPECT_EQ(Change(controller::feature::Add(assembly.Top(), {orphan.get()}, nullptr, false,
                                              controller::feature::AfterAdd::rebuild)),
              0);
}

} // namespace
} // namespace undoredo::tests
