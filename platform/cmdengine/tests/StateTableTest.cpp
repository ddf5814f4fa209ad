// A command walked through its state table by picks, panel values, apply, cancel and cyclic runs.
#include "EngineTestProcesses.h"

#include "testkit/PlainObject.h"

#include <gtest/gtest.h>

namespace cmdengine_tests {
namespace {

// Takes a face, then an edge (a second face goes back to take another face), then a distance
// from its panel, and applies in its reduce state; its object counts what was made.
//   0 (-4) prepares the object and falls through        prompt 100
//   1 (-3) a face: jump 0 -> 2                           prompt 101
//   2 (-3) a face: jump 0 -> 1, an edge: jump 1 -> 3      prompt 102
//   3 (-1) the distance; apply; command 900 stops        prompt 103
//   4 (-4) not reached by a pick: writes state 3          prompt 104
//   5 (-2) stop
class SixStateProcess final : public LoggedProcess
{
public:
    SixStateProcess(PrManager* manager, Log& log) : LoggedProcess(manager, 77, log, &Table())
    {
        distance = AddParam(std::make_unique<DistanceParam>(5));
    }

    static PPrState& Table()
    {
        static PPrState table = [] {
            PPrState states(2, 1); // grows past its capacity
            using S = SixStateProcess;
            auto entry = [](bool (S::*op)(int&)) {
                return static_cast<PPrState::EntryOperation>(op);
            };
            auto service = [](void (S::*op)(PrObject*, int)) {
                return static_cast<PPrState::ServiceOperation>(op);
            };
            states.Add({pst_Entry, entry(&S::Prepare), nullptr, {preDisabled}, {}, 100, {}});
            states.Add({pst_Pick, nullptr, service(&S::TakePick), {preDisabled}, {2}, 101, {}});
            states.Add({pst_Pick, nullptr, service(&S::TakePick), {preDisabled}, {1, 3}, 102, {}});
            states.Add({pst_Reduce, nullptr, nullptr, {preEnabled}, {-1}, 103, {900}});
            states.Add({pst_Entry, entry(&S::GoBack), nullptr, {}, {}, 104, {}});
            states.Add({pst_Stop, nullptr, nullptr, {}, {}, TResId(), {}});
            states.End();
            return states;
        }();
        return table;
    }

    int ReceiveData(LcLocData* data, int input) override
    {
        if (input != LceInput::pick || !data || !data->object)
            return PrProcess::ReceiveData(data, input);
        // An edge is picked with Shift in this test's world.
        return data->point ? 1 : 0;
    }
    bool EvPRMNewValue(const DPMNewValue& message) override
    {
        return message.paramId == distance->GetId() && distance->UpdateParamValue(&message.value);
    }
    bool CreateObject() override
    {
        double value = 0;
        distance->GetParamValue(&value);
        if (value <= 0)
            return false;
        made.push_back(value);
        return true;
    }
    int Clear() override
    {
        picks = 0;
        return -1;
    }

    struct DistanceParam final : PrParam
    {
        using PrParam::PrParam;
        double value = 0;
        bool GetParamValue(void* out) const override
        {
            *static_cast<double*>(out) = value;
            return true;
        }
        bool UpdateParamValue(const void* in) override
        {
            if (!IsEditableState(GetState()))
                return false;
            value = *static_cast<const double*>(in);
            return true;
        }
    };

    PrParam* distance;
    int prepared = 0;
    int picks = 0;
    std::vector<double> made;

private:
    bool Prepare(int&)
    {
        ++prepared;
        return true;
    }
    bool GoBack(int& next)
    {
        next = 3;
        return true;
    }
    void TakePick(PrObject*, int) { ++picks; }
};

struct Step
{
    enum Kind {
        face,
        edge,
        nothing,
        value,
        apply,
        enter,
        escape,
        command,
    } kind;
    double number = 0;
};

struct Sequence
{
    const char* name;
    bool cyclic;
    bool stopOnReduce;
    std::vector<Step> steps;
    std::vector<int> states; // entered, in order
    std::vector<double> made;
    bool running;
};

class StateTableTest : public ::testing::TestWithParam<Sequence>
{
protected:
    void Do(const Step& step)
    {
        LcInput input;
        input.object = testkit::NewPlainObject();
        switch (step.kind) {
        case Step::face:
            m_manager.Input(LceInput::pick, &input);
            break;
        case Step::edge:
            input.point = MbCartPoint3D(1, 2, 3);
            m_manager.Input(LceInput::pick, &input);
            break;
        case Step::nothing:
            m_manager.Input(LceInput::pick, &m_empty);
            break;
        case Step::value: {
            DPMNewValue message;
            message.paramId = 5;
            message.value = step.number;
            m_process->EvPRMNewValue(message);
            break;
        }
        case Step::apply:
            m_manager.Apply();
            break;
        case Step::enter:
            m_manager.Input(LceInput::enter, nullptr);
            break;
        case Step::escape:
            m_manager.Abort();
            break;
        case Step::command:
            m_manager.Command(static_cast<unsigned>(step.number));
            break;
        }
    }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (const PrTraceEntry& entry : m_manager.GetTrace())
            if (entry.kind == PrTraceEntry::state)
                states.push_back(static_cast<int>(entry.value));
        return states;
    }

    Log m_log;
    PrManager m_manager;
    LcInput m_empty;
    SixStateProcess* m_process = nullptr;
};

TEST_P(StateTableTest, WalksTheTable)
{
    const Sequence& sequence = GetParam();
    auto process = std::make_unique<SixStateProcess>(&m_manager, m_log);
    m_process = process.get();
    m_process->GetFlags().SetCyclic(sequence.cyclic);
    m_process->GetFlags().SetStopOnReduce(sequence.stopOnReduce);
    ASSERT_TRUE(m_manager.Run(std::move(process)));
    for (const Step& step : sequence.steps)
        Do(step);

    EXPECT_EQ(States(), sequence.states);
    EXPECT_EQ(m_process->made, sequence.made);
    EXPECT_EQ(m_manager.IsRunning(*m_process), sequence.running);
}

using K = Step::Kind;
INSTANTIATE_TEST_SUITE_P(
    Sequences, StateTableTest,
    ::testing::Values(
        Sequence{"FaceEdgeValueApply",
                 false,
                 false,
                 {{K::face}, {K::edge}, {K::value, 12}, {K::apply}},
                 {0, 1, 2, 3},
                 {12},
                 true},
        Sequence{"AFaceWhereAnEdgeIsAskedGoesBack",
                 false,
                 false,
                 {{K::face}, {K::face}, {K::face}, {K::edge}},
                 {0, 1, 2, 1, 2, 3},
                 {},
                 true},
        Sequence{"APickOfNothingIsConsumed",
                 false,
                 false,
                 {{K::nothing}, {K::face}},
                 {0, 1, 2},
                 {},
                 true},
        Sequence{"ApplyBeforeTheReduceStateIsRefused",
                 false,
                 false,
                 {{K::value, 3}, {K::apply}, {K::face}, {K::apply}},
                 {0, 1, 2},
                 {},
                 true},
        Sequence{"AValueInADisabledStateIsIgnored",
                 false,
                 false,
                 {{K::value, 3}, {K::face}, {K::edge}, {K::apply}},
                 {0, 1, 2, 3},
                 {},
                 true},
        Sequence{"EnterApplies",
                 false,
                 false,
                 {{K::face}, {K::edge}, {K::value, 4}, {K::enter}},
                 {0, 1, 2, 3},
                 {4},
                 true},
        Sequence{"StopOnReduce",
                 false,
                 true,
                 {{K::face}, {K::edge}, {K::value, 4}, {K::apply}, {K::face}},
                 {0, 1, 2, 3},
                 {4},
                 false},
        Sequence{
            "CyclicStartsOver",
            true,
            false,
            {{K::face}, {K::edge}, {K::value, 4}, {K::apply}, {K::face}, {K::edge}, {K::apply}},
            {0, 1, 2, 3, 0, 1, 2, 3, 0, 1},
            {4, 4},
            true},
        Sequence{"AFailedApplyStays",
                 true,
                 false,
                 {{K::face}, {K::edge}, {K::apply}},
                 {0, 1, 2, 3},
                 {},
                 true},
        Sequence{"EscapeAborts",
                 false,
                 false,
                 {{K::face}, {K::escape}, {K::edge}},
                 {0, 1, 2},
                 {},
                 false},
        Sequence{"AStopIdOfTheStateStops",
                 false,
                 false,
                 {{K::face}, {K::edge}, {K::command, 900}},
                 {0, 1, 2, 3, 5},
                 {},
                 false},
        Sequence{"AStopIdOfAnotherStateIsNotTaken",
                 false,
                 false,
                 {{K::face}, {K::command, 900}},
                 {0, 1, 2},
                 {},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateTable, EntryOnlyRowsFallThroughOrGoWhereTheyWrite)
{
    Log log;
    PrManager manager;
    auto owned = std::make_unique<SixStateProcess>(&manager, log);
    SixStateProcess& process = *owned;
    ASSERT_TRUE(manager.Run(std::move(owned)));
    EXPECT_EQ(process.prepared, 1);
    EXPECT_EQ(process.GetCurrentState(), 1) << "row 0 fell through";
    EXPECT_EQ(process.GetMessageText(), TResId(101));

    EXPECT_TRUE(process.ProcessState(4));
    EXPECT_EQ(process.GetCurrentState(), 3) << "row 4 wrote its next state";
    EXPECT_EQ(process.distance->GetState(), preEnabled);
    EXPECT_FALSE(process.ProcessState(6)) << "outside the table";
    EXPECT_FALSE(process.JumpProcessor(0)) << "-1 refuses";
    EXPECT_FALSE(process.JumpProcessor(7));
    EXPECT_GE(SixStateProcess::Table().Count(), 6u);
}

TEST(StateTable, AutoReduceAppliesOnEnteringTheReduceRow)
{
    Log log;
    PrManager manager;
    auto owned = std::make_unique<SixStateProcess>(&manager, log);
    SixStateProcess& process = *owned;
    process.GetFlags().SetAutoReduce(true);
    process.GetFlags().SetCyclic(true);
    static_cast<SixStateProcess::DistanceParam*>(process.distance)->value = 2;
    ASSERT_TRUE(manager.Run(std::move(owned)));
    LcInput face;
    face.object = testkit::NewPlainObject();
    LcInput edge = face;
    edge.point = MbCartPoint3D();
    for (int i = 0; i < 3; ++i) {
        manager.Input(LceInput::pick, &face);
        manager.Input(LceInput::pick, &edge);
    }
    EXPECT_EQ(process.made, (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(process.GetCurrentState(), 1);
}

TEST(StateTable, PromptsAndStatesAreTraced)
{
    Log log;
    PrManager manager;
    auto owned = std::make_unique<SixStateProcess>(&manager, log);
    ASSERT_TRUE(manager.Run(std::move(owned)));
    const std::vector<PrTraceEntry> expected{
        {PrTraceEntry::state, 77, 0}, {PrTraceEntry::prompt, 77, 100},
        {PrTraceEntry::state, 77, 1}, {PrTraceEntry::prompt, 77, 101},
        {PrTraceEntry::run, 77, 1},   {PrTraceEntry::activate, 77, 0}};
    EXPECT_EQ(manager.GetTrace(), expected);
    EXPECT_EQ(ToString(expected[1]), "prompt 77 100");
}

} // namespace
} // namespace cmdengine_tests
