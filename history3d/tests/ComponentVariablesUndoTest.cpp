// Undo of a part's variables changed through the model (the component-variables notification).
#include "PartUndoFixture.h"

#include "history3d/Impl/EquParVar.h"

#include "basekit/ArrayGrowth.h"
#include "basekit/ExceptionMode.h"
#include "modelctl3d/Variables.h"
#include "modelstore3d/DocumentUtils.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/ModelChange.h"
#include "testkit/AssertReports.h"

#include <optional>

namespace undoredo::tests {
namespace {

// Counts the variables changes of a document.
class VariablesChanges : public model::D3ModelSubscriber
{
public:
    explicit VariablesChanges(const D3Document& document) : m_document(document) {}
    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    using model::D3ModelSubscriber::BeginChanged;
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeComponentVariables&) override
    {
        ++count;
        return {};
    }
    int count = 0;

private:
    const D3Document& m_document;
};

class ComponentVariables : public PartUndoTest
{
protected:
    ComponentVariables()
    {
        EquParVar start;
        start.Add(L"a", 1);
        start.Add(L"b", 0, L"twice a");
        start.SetExpression(L"b", L"a * 2");
        EXPECT_EQ(Set(start), 1);
        manager->ClearHistory();
    }

    // Gives the part these variables, in a transaction of its own.
    int Set(const EquParVar& variables)
    {
        return Change(controller::variables::Set(top, *GetParVariables(variables)));
    }
    EquParVar Present() const { return part.GetEquParVar(); }
};

TEST_F(ComponentVariables, EqualVariablesRecordNothing)
{
    EXPECT_EQ(Set(Present()), 1);
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

TEST_F(ComponentVariables, AChangedValueIsOneStepThatUndoAndRedoTakeBackAndForth)
{
    const std::wstring before = State();
    EquParVar changed = Present();
    changed.SetValue(L"a", 5);
    EXPECT_EQ(Set(changed), 1);
    const std::wstring after = State();
    ASSERT_NE(after, before);

    for (int round = 0; round < 2; ++round) {
        manager->Undo();
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(manager->CanUndoRedo(true));
        manager->Redo();
        EXPECT_EQ(State(), after);
    }
}

TEST_F(ComponentVariables, AChangedCountRecordsOneCommandHoldingTheOldVariables)
{
    const std::wstring before = State();
    EquParVar more = Present();
    more.Add(L"c", 7);
    EXPECT_EQ(Set(more), 1);

    const VariablesChanges changes(*document);
    manager->Undo();
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(State(), before);
}

TEST_F(ComponentVariables, AGoneDocumentOrAMissingComponentChangesNothing)
{
    const std::optional<CommandLocation> present = MakeCommandLocation(*manager, top);
    ASSERT_TRUE(present);
    CommandLocation missing = *present;
    missing.componentPath.Add(7);
    EquParVar other;
    other.Add(L"z", 3);
    const std::wstring before = State();
    for (const CommandLocation& location : {CommandLocation{}, missing}) {
        impl::ChangeComponentVariables command(location, top, *GetParVariables(other));
        EXPECT_FALSE(command.Undo());
        EXPECT_EQ(State(), before);
    }
}

TEST_F(ComponentVariables, RecordingThatFailsAfterTheChangeClearsTheLevelsHistory)
{
    EquParVar changed = Present();
    for (const double value : {5.0, 6.0}) {
        changed.SetValue(L"a", value);
        EXPECT_EQ(Set(changed), 1);
    }
    manager->Undo();
    ASSERT_TRUE(manager->CanUndoRedo(true));
    ASSERT_TRUE(manager->CanUndoRedo(false));

    changed.SetValue(L"a", 7);
    const testkit::AssertReports reports;
    Step([&] {
        std::optional<ExceptionMode> throwing;
        std::optional<basekit::ScopedGrowthFailure> failing;
        model::utils::Process(top, [&] {
            controller::RunLocked(controller::variables::Set(top, *GetParVariables(changed)));
            // The record is made once the change is over, when no list can grow any more.
            throwing.emplace();
            failing.emplace();
        });
    });
    EXPECT_EQ(reports.Count(), 1u) << reports.Describe();
    // A step that would undo only part of what happened is worse than no history at all.
    EXPECT_FALSE(manager->CanUndoRedo(true));
    EXPECT_FALSE(manager->CanUndoRedo(false));
    EXPECT_EQ(part.GetEquParVar().Find(L"a")->value, 7.0);
}

// A tolerance given is one step; the variables handed around carry it, so a change of a value
// keeps it.
TEST_F(ComponentVariables, ATolerancesIsOneStepAndGoesWithTheVariables)
{
    const EquParVar::Tolerance tolerance{0.1, -0.1, L"H7", EquParVar::Tolerance::deviations};
    EXPECT_EQ(Change(controller::variables::SetTolerance(top, L"missing", tolerance)), 0);
    EXPECT_FALSE(manager->CanUndoRedo(true));
    ASSERT_EQ(Change(controller::variables::SetTolerance(top, L"a", tolerance)), 1);
    ASSERT_TRUE(part.GetEquParVar().Find(L"a")->tolerance);

    EquParVar changed = Present();
    changed.SetValue(L"a", 4);
    EXPECT_EQ(Set(changed), 1);
    ASSERT_TRUE(part.GetEquParVar().Find(L"a")->tolerance);
    EXPECT_EQ(*part.GetEquParVar().Find(L"a")->tolerance, tolerance);

    manager->Undo();
    manager->Undo();
    EXPECT_FALSE(part.GetEquParVar().Find(L"a")->tolerance);
    manager->Redo();
    EXPECT_TRUE(part.GetEquParVar().Find(L"a")->tolerance);
}

} // namespace
} // namespace undoredo::tests
