// Changes that do not happen: a change aborted by an exception leaves no step behind, and an
// undo that a subscriber refuses stays an undo.
#include "PartUndoFixture.h"

#include "basekit/ArrayGrowth.h"
#include "basekit/ExceptionMode.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "testkit/AssertReports.h"

#include <new>
#include <stdexcept>

namespace undoredo::tests {
namespace {

namespace feature = controller::feature;

// A subscriber of the document's changes that refuses, or throws while a change begins, as told.
class Objector final : public model::D3ModelSubscriber
{
public:
    explicit Objector(const D3Document& document) : m_document(document) {}

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    using model::D3ModelSubscriber::BeginChanged;
    using model::D3ModelSubscriber::CanChange;
    bool CanChange(const model::D3NotifyRemoveFeatures&) override { return !refuseRemoval; }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveFeatures&) override
    {
        if (throwOnRemoval)
            throw std::runtime_error("removal aborted");
        return {};
    }

    bool refuseRemoval = false;
    bool throwOnRemoval = false;

private:
    const D3Document& m_document;
};

using RefusedChange = PartUndoTest;

TEST_F(RefusedChange, AChangeAbortedByAnotherSubscribersExceptionLeavesNoStep)
{
    const auto probes = AddProbes(2);
    const std::wstring before = State();
    EXPECT_THROW(Step([&] {
                     // Subscribed after the transaction's own subscriber, so that one records
                     // the removal before this one aborts it.
                     Objector objector(*document);
                     objector.throwOnRemoval = true;
                     controller::RunLocked(
                         feature::Delete(top, {probes[1].get()}, {}, false, true, false));
                 }),
                 std::runtime_error);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(manager->CanUndoRedo(false));

    // The step on top is still the addition: undo takes the probes out, redo puts them back.
    manager->Undo();
    EXPECT_EQ(Order(), L"");
    manager->Redo();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(manager->CanUndoRedo(false));
}

TEST_F(RefusedChange, AChangeWhoseRunnerStoppedTheExceptionLeavesNoStep)
{
    const auto probes = AddProbes(2);
    const std::wstring before = State();
    testkit::AssertReports reports;
    int result = -1;
    Step([&] {
        Objector objector(*document);
        objector.throwOnRemoval = true;
        result = controller::ExecuteLockedModelActionInt(
            feature::Delete(top, {probes[1].get()}, {}, false, true, false),
            controller::impl::Lock);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(reports.Count("(model action threw)"), 1u) << reports.Describe();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(manager->CanUndoRedo(false));
    manager->Undo();
    EXPECT_EQ(Order(), L"") << "the step on top is still the addition";
}

TEST_F(RefusedChange, AChangeWhoseRecordingThrowsLeavesNoStep)
{
    const auto probes = AddProbes(2);
    const std::wstring before = State();
    manager->Undo();
    ASSERT_TRUE(manager->CanUndoRedo(false));
    manager->Redo();
    {
        const ExceptionMode on;
        const basekit::ScopedGrowthFailure failing;
        EXPECT_THROW(Change(feature::Delete(top, {probes[0].get()}, {}, false, true, false)),
                     std::bad_alloc);
    }
    EXPECT_EQ(State(), before);
    manager->Undo();
    EXPECT_EQ(Order(), L"");
}

TEST_F(RefusedChange, AnUndoThatASubscriberRefusesStaysToBeUndone)
{
    AddProbes(2);
    const std::wstring added = State();
    Objector objector(*document);
    objector.refuseRemoval = true;

    manager->Undo();
    EXPECT_EQ(State(), added);
    EXPECT_TRUE(manager->CanUndoRedo(true));
    EXPECT_FALSE(manager->CanUndoRedo(false));

    objector.refuseRemoval = false;
    manager->Undo();
    EXPECT_EQ(Order(), L"");
    manager->Redo();
    EXPECT_EQ(State(), added);
}

TEST_F(RefusedChange, ARefusedCommandTakesBackWhatItsStepHadAlreadyRun)
{
    const auto probes = AddProbes(3);
    const std::wstring before = State();
    // One step: an edit of the first probe, then the removal of the last.
    Step([&] {
        const SPtr<PartObject> edited = NewProbe(42);
        controller::RunLocked(
            feature::Update(top, *probes[0], *edited, feature::AfterUpdate::rebuild, false));
        controller::RunLocked(feature::Delete(top, {probes[2].get()}, {}, false, true, false));
    });
    const std::wstring after = State();
    manager->Undo();
    EXPECT_EQ(State(), before);
    manager->Redo();
    EXPECT_EQ(State(), after);

    // Redo of the removal is refused after the edit ran: the edit is taken back as well.
    manager->Undo();
    Objector objector(*document);
    objector.refuseRemoval = true;
    manager->Redo();
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(manager->CanUndoRedo(false));
    objector.refuseRemoval = false;
    manager->Redo();
    EXPECT_EQ(State(), after);
}

} // namespace
} // namespace undoredo::tests
