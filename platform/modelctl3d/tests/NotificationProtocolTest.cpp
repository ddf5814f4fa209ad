#include "ModelFixture.h"

#include "partmodel3d/ModelChange.h"

namespace testing_model {
namespace {

using controller::RunLocked;
using controller::feature::AfterAdd;
namespace feature = controller::feature;

class NotificationProtocol : public ModelFixture
{
};

TEST_F(NotificationProtocol, VetoLeavesModelAndLogUntouched)
{
    LoggingSubscriber logger(*document, L"a", log);
    VetoSubscriber<model::D3NotifyAddFeatures> veto(*document);
    const std::wstring before = model::DumpPart(Part());
    auto revolve = NewRevolve();

    EXPECT_EQ(RunLocked(feature::Add(Top(), {revolve.get()}, nullptr, true, AfterAdd::rebuild)), 0);

    EXPECT_EQ(veto.asked, 1);
    EXPECT_EQ(model::DumpPart(Part()), before);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(revolve->GetPart(), nullptr);
}

TEST_F(NotificationProtocol, VetoOfOneKindStopsTheWholeStep)
{
    // Deleting the roll-back object sends two kinds; refusing the second keeps the first back.
    auto added = AddRevolves(2);
    ASSERT_EQ(RunLocked(feature::SetRollbackFeature(&Top(), added[1].get(), false)), 1);
    LoggingSubscriber logger(*document, L"a", log);
    VetoSubscriber<model::D3NotifyRollbackFeature> veto(*document);
    const std::wstring before = model::DumpPart(Part());

    EXPECT_EQ(RunLocked(feature::Delete(Top(), {added[1].get()}, {}, false, false, false)), 0);

    EXPECT_EQ(model::DumpPart(Part()), before);
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationProtocol, AStepShownByAnotherModelIsToldToItsSubscribersToo)
{
    const auto other = D3Document::Create(SysDocumentType::dt_3DAssembly);
    LoggingSubscriber own(*document, L"a", log);
    LoggingSubscriber shown(*other, L"b", log);
    model::D3NotifyAddFeatures added;
    added.component = &Top();
    ASSERT_TRUE(model::NotifyBatch(document->GetModel())
                    .AlsoShownBy(other->GetModel())
                    .Add(added)
                    .Run([] {}));
    // The batch's own model given again adds nobody twice.
    ASSERT_TRUE(model::NotifyBatch(document->GetModel())
                    .AlsoShownBy(document->GetModel())
                    .Add(added)
                    .Run([] {}));
    const std::vector<std::wstring> expected = {
        L"a open", L"b open", L"a add ", L"b add ", L"a commit 2", L"b commit 2",
        L"a open", L"a add ", L"a commit 2",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(NotificationProtocol, ActionsRunAfterTheChangeLastCollectedFirstThenCommit)
{
    LoggingSubscriber first(*document, L"a", log);
    LoggingSubscriber second(*document, L"b", log);
    first.deferActions = second.deferActions = true;
    auto revolve = NewRevolve();
    model::utils::Process(Top(), [&] {
        RunLocked(feature::Add(Top(), {revolve.get()}, nullptr, true, AfterAdd::none));
        RunLocked(feature::Exclude(Top(), {revolve.get()}));
    });

    const std::vector<std::wstring> expected = {
        L"a open",
        L"b open",
        L"a add Revolution:1",
        L"b add Revolution:1",
        L"a exclude mode 2 Revolution:1",
        L"b exclude mode 2 Revolution:1",
        L"b action 2",
        L"a action 2",
        L"b action 1",
        L"a action 1",
        L"a commit 2,27",
        L"b commit 2,27",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(revolve->GetPart(), &Part());
}

TEST_F(NotificationProtocol, DeferredActionsSeeTheChangedModel)
{
    struct Watcher : LoggingSubscriber
    {
        using LoggingSubscriber::LoggingSubscriber;
        std::unique_ptr<ISequencingOfActions>
        BeginChanged(const model::D3NotifyAddFeatures& n) override
        {
            PartObject* object = GetPartObject(n.features.front());
            listedAtBegin = object->GetPart() != nullptr;
            return CreateActionOnDestoy(
                [this, object] { listedAtAction = object->GetPart() != nullptr; });
        }
        bool listedAtBegin = true;
        bool listedAtAction = false;
    } watcher(*document, L"w", log);
    auto revolve = NewRevolve();

    RunLocked(feature::Add(Top(), {revolve.get()}, nullptr, true, AfterAdd::none));

    EXPECT_FALSE(watcher.listedAtBegin);
    EXPECT_TRUE(watcher.listedAtAction);
}

TEST_F(NotificationProtocol, OnlySubscribersOfTheChangedModelTakePart)
{
    auto other = D3Document::Create(SysDocumentType::dt_3DAssembly);
    LoggingSubscriber mine(*document, L"mine", log);
    LoggingSubscriber theirs(*other, L"theirs", log);

    AddRevolves(1);

    EXPECT_EQ(
        log, (std::vector<std::wstring>{L"mine open", L"mine add Revolution:1", L"mine commit 2"}));
}

TEST_F(NotificationProtocol, SubscribingDuringAChangeCountsFromTheNextChange)
{
    std::unique_ptr<LoggingSubscriber> late;
    model::utils::Process(Top(), [&] {
        late = std::make_unique<LoggingSubscriber>(*document, L"late", log);
        AddRevolves(1);
    });
    EXPECT_TRUE(log.empty());

    AddRevolves(1);
    EXPECT_EQ(
        log, (std::vector<std::wstring>{L"late open", L"late add Revolution:2", L"late commit 2"}));
}

TEST_F(NotificationProtocol, SubscriberDestroyedDuringAChangeIsNotCalledAgain)
{
    auto leaving = std::make_unique<LoggingSubscriber>(*document, L"leaving", log);
    leaving->deferActions = true;
    LoggingSubscriber staying(*document, L"staying", log);
    model::utils::Process(Top(), [&] {
        AddRevolves(1);
        leaving.reset();
        AddRevolves(1);
    });
    const std::vector<std::wstring> expected = {
        L"leaving open",
        L"staying open",
        L"leaving add Revolution:1",
        L"staying add Revolution:1",
        L"leaving action 1",
        L"staying add Revolution:2",
        L"staying commit 2",
    };
    EXPECT_EQ(log, expected);
}

TEST(UnionActions, LastJoinedCompletesFirstAndEmptyHoldersAreKept)
{
    std::vector<int> order;
    {
        auto joined = UnionActions(CreateActionOnDestoy([&] { order.push_back(1); }),
                                   CreateActionOnDestoy([&] { order.push_back(2); }));
        joined = UnionActions(std::move(joined), nullptr);
        joined = UnionActions(std::move(joined), CreateActionOnDestoy([&] { order.push_back(3); }));
        EXPECT_TRUE(order.empty());
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

} // namespace
} // namespace testing_model
