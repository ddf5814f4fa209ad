// Undo of deleted bindings and of instances made local: every instance still there gets its
// source (by file name when it has one) and its observe flag back in one step; redo deletes the
// bindings or makes the instances local again.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/InstanceBindings.h"
#include "modelctl3d/InstanceStates.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/HeldDocument.h"

namespace undoredo::tests {
namespace {

namespace fs = std::filesystem;
using controller::RunLocked;

// An assembly with an instance of a part saved to a file (observed) and one of a part never
// saved, and a third instance of the saved part.
class InstanceBindingsUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(folder);
        const std::wstring file = (folder / "saved.vxp").wstring();
        ASSERT_TRUE(d3doc::file::Write(*saved, file));
        saved->SetFileName(file);
        for (D3Document* source : {saved.get(), unsaved.get(), saved.get()}) {
            SPtr<PartObject> object =
                controller::instance::Create(assembly.Top(), *source, {}, MbPlacement3D());
            objects.push_back(object);
            ASSERT_EQ(RunLocked(controller::instance::Add(assembly.Top(), I(objects.size() - 1))),
                      1);
        }
        ASSERT_EQ(RunLocked(controller::instance::ChangeObserveSourceFile(I(0), true)), 1);
    }
    void TearDown() override { fs::remove_all(folder); }

    IfAssmComponent& I(std::size_t i)
    {
        return *QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(objects[i].get()));
    }
    int Change(controller::ModelActionPtr action)
    {
        const std::unique_ptr<ISequencingOfActions> step = manager->BeginTransaction();
        return RunLocked(std::move(action));
    }
    // Whether the first two instances show their own sources with their flags.
    void ExpectBound()
    {
        EXPECT_EQ(I(0).GetSourceComponent(), &saved.Top());
        EXPECT_EQ(I(1).GetSourceComponent(), &unsaved.Top()) << "never saved: given back as it was";
        EXPECT_TRUE(I(0).IsObserveSourceFile());
        EXPECT_FALSE(I(1).IsObserveSourceFile());
    }

    const fs::path folder = fs::temp_directory_path() /
                            ("vx3d-bindings-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    testkit::HeldDocument saved{SysDocumentType::dt_3DPart};
    testkit::HeldDocument unsaved{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    std::vector<SPtr<PartObject>> objects;
};

TEST_F(InstanceBindingsUndo, DeletedBindingsComeBackAndGoAgain)
{
    ASSERT_EQ(Change(controller::instance::DeleteBind(assembly.Top(), {&I(0), &I(1)})), 1);
    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        ExpectBound();
        manager->Redo();
        EXPECT_EQ(I(0).GetSourceComponent(), nullptr) << round;
        EXPECT_EQ(I(1).GetSourceComponent(), nullptr) << round;
    }
}

TEST_F(InstanceBindingsUndo, InstancesMadeLocalShowTheirSourcesAgainAndCopiesOnRedo)
{
    ASSERT_EQ(Change(controller::instance::MakeInstancesLocal(assembly.Top(), {&I(0), &I(1)})), 1);
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(I(0).GetSourceComponent(), &saved.Top()) << round;
        EXPECT_NE(I(1).GetSourceComponent(), &unsaved.Top()) << round;
        manager->Undo();
        ExpectBound();
        manager->Redo();
    }
}

TEST_F(InstanceBindingsUndo, AnInstanceGoneSinceIsSkippedAndTheOthersComeBack)
{
    ASSERT_EQ(Change(controller::instance::DeleteBind(assembly.Top(), {&I(0), &I(1), &I(2)})), 1);
    ASSERT_EQ(RunLocked(controller::feature::Delete(assembly.Top(), {objects[0].get()}, {}, true,
                                                    true, false)),
              1);
    manager->Undo();
    EXPECT_EQ(I(1).GetSourceComponent(), &unsaved.Top());
    EXPECT_EQ(I(2).GetSourceComponent(), &saved.Top());
    EXPECT_EQ(I(0).GetSourceComponent(), nullptr) << "deleted, not restored";
}

} // namespace
} // namespace undoredo::tests
