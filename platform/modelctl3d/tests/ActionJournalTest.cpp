#include "ModelFixture.h"

#include "modelctl3d/ActionJournal.h"
#include "modelctl3d/ModelAction.h"
#include "testkit/AssertReports.h"

#include <stdexcept>
#include <thread>

namespace testing_model {
namespace {

using controller::ModelAction;
using controller::ModelActionPtr;
using controller::journal::Entry;

class ActionJournal : public ModelFixture
{
protected:
    ModelActionPtr Action(std::string name, std::vector<std::string> arguments, int result)
    {
        return controller::Described(
            std::make_unique<ModelAction>(std::vector<model::D3Model*>{&document->GetModel()},
                                          [this, name, result] {
                                              ran.push_back(name);
                                              return result;
                                          }),
            name, std::move(arguments));
    }
    ModelActionPtr Throwing(std::string name)
    {
        return controller::Described(
            std::make_unique<ModelAction>(std::vector<model::D3Model*>{&document->GetModel()},
                                          [this, name]() -> int {
                                              ran.push_back(name);
                                              throw std::runtime_error("no");
                                          }),
            name);
    }

    std::vector<std::string> ran;
};

TEST_F(ActionJournal, EachRunActionIsWrittenWithItsLockAndChangeState)
{
    controller::journal::Recording recording;
    EXPECT_EQ(controller::RunLocked(Action("hide", {"Revolution:1", "3"}, 1)), 1);
    {
        const controller::journal::ChangeMark change;
        EXPECT_EQ(controller::RunLocked(Action("show", {}, 0)), 0);
    }
    Action("unlocked", {}, 1)->Perform();
    EXPECT_EQ(recording.Entries(),
              (std::vector<Entry>{{"hide", {"Revolution:1", "3"}, 1, false, true, false},
                                  {"show", {}, 0, false, true, true},
                                  {"unlocked", {}, 1, false, false, false}}));
    recording.Clear();
    EXPECT_TRUE(recording.Entries().empty());
}

TEST_F(ActionJournal, AThrowingActionEndsTheRunAndReleasesTheLock)
{
    controller::journal::Recording recording;
    std::vector<ModelActionPtr> actions;
    actions.push_back(Action("first", {}, 1));
    actions.push_back(Throwing("second"));
    actions.push_back(Action("third", {}, 1));
    EXPECT_THROW(controller::RunLocked(std::move(actions)), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(recording.Entries(), (std::vector<Entry>{{"first", {}, 1, false, true, false},
                                                       {"second", {}, 0, true, true, false}}));
    EXPECT_FALSE(controller::impl::IsLockedByThisThread({&document->GetModel()}));
    bool free = false;
    std::thread([&] {
        free = document->GetModel().GetMutex().try_lock();
        if (free)
            document->GetModel().GetMutex().unlock();
    }).join();
    EXPECT_TRUE(free) << "the lock went with the run";
}

TEST_F(ActionJournal, TheRunnersReportAThrowAndAbortTheOpenChange)
{
    testkit::AssertReports reports;
    const controller::journal::ChangeMark open;
    EXPECT_EQ(controller::ExecuteLockedModelActionInt(Throwing("alone"), controller::impl::Lock),
              0);
    EXPECT_EQ(reports.Count("(model action threw)"), 1u) << reports.Describe();
    EXPECT_TRUE(open.IsAborted());
    EXPECT_FALSE(controller::impl::IsLockedByThisThread({&document->GetModel()}));
    const controller::journal::ChangeMark later;
    EXPECT_FALSE(later.IsAborted());
}

TEST_F(ActionJournal, ControllersDescribeTheirActions)
{
    const auto added = AddRevolves(2);
    controller::journal::Recording recording;
    std::vector<ModelActionPtr> actions;
    actions.push_back(controller::feature::Exclude(Top(), {added[0].get(), added[1].get()}));
    actions.push_back(
        controller::feature::SetObjectEnable(Top(), static_cast<IfFeature&>(*added[1]), false));
    EXPECT_EQ(controller::RunLocked(std::move(actions)), 1);
    EXPECT_EQ(recording.Entries(),
              (std::vector<Entry>{
                  {"feature::Exclude", {"Revolution:1,Revolution:2"}, 1, false, true, false},
                  {"feature::SetObjectEnable", {"Revolution:2", "0"}, 1, false, true, false}}));
}

TEST_F(ActionJournal, TheRunnersTakeTheLockTheLockerBuilds)
{
    controller::journal::Recording recording;
    int locks = 0;
    const controller::Locker counting = [&](const std::vector<model::D3Model*>& models) {
        ++locks;
        return controller::impl::Lock(models);
    };
    EXPECT_EQ(controller::ExecuteLockedModelActionInt(Action("a", {}, 1), counting), 1);
    controller::ExecuteUnderModelLock(Action("b", {}, 0), counting);
    EXPECT_EQ(controller::ExecuteLockedModelActionInt(nullptr, counting), 0);
    EXPECT_EQ(controller::ExecuteLockedModelActionInt(Action("c", {}, 1), {}), 0);
    EXPECT_EQ(locks, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"})) << "no locker, no run";
    EXPECT_EQ(recording.Entries(), (std::vector<Entry>{{"a", {}, 1, false, true, false},
                                                       {"b", {}, 0, false, true, false}}));
}

TEST_F(ActionJournal, NothingIsWrittenWhileNoRecordingLives)
{
    EXPECT_FALSE(controller::journal::IsRecording());
    EXPECT_EQ(controller::RunLocked(Action("before", {}, 1)), 1);
    controller::journal::Recording recording;
    EXPECT_TRUE(recording.Entries().empty());
    EXPECT_EQ(ran, std::vector<std::string>{"before"});
}

} // namespace
} // namespace testing_model
