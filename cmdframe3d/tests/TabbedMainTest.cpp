// A tabbed main process: it starts in the tab that fits the object it starts on, hands the
// object from tab to tab, keeps the data of the tab it leaves, and the running tab's button
// stops it.
#include "TestMainProcess.h"

#include "basekit/RcBase.h"
#include "cmdengine/PrManager.h"
#include "cmdengine/ProcessesTableRegister.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainTabbed.h"
#include "cmdframe3d/Generals/PrTabbed/ApTabControlled.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

namespace cmdframe3d_tests {
namespace {

// The object the tabs edit: a process object that is also a model-side object.
class Edited final : public PrObject, public IfSomething, public RcBaseSafe
{
public:
    explicit Edited(int kind) : kind(kind) {}
    void* QueryInterfaceCast(unsigned) const override { return nullptr; }
    std::unique_ptr<PrObject> Duplicate() const override { return nullptr; }
    int kind;
};

// A tab's process: it edits the object it is given and leaves its distance behind. It picks in
// state 0 and may apply in state 1.
class TabProcess final : public ApTabControlled
{
public:
    TabProcess(PrProcess* parent, unsigned id, SPtr<IfSomething> object)
        : ApTabControlled(parent, id, &States(), dynamic_cast<Edited*>(object.get())),
          m_held(object)
    {
    }
    void ProcessTransfer(PrProcessData& data) const override { data.numbers[1] = distance; }
    bool IsValidObject() const override { return valid; }
    double distance = 0;
    bool valid = false;

private:
    static PPrState& States()
    {
        static PPrState states = [] {
            PPrState table(3, 1);
            table.Add({pst_Pick, nullptr, nullptr, {}, {}, TResId(), {}});
            table.Add({pst_Reduce, nullptr, nullptr, {}, {}, TResId(), {}});
            table.Add({pst_Stop, nullptr, nullptr, {}, {}, TResId(), {}});
            table.End();
            return table;
        }();
        return states;
    }

    SPtr<IfSomething> m_held;
};

dst::TabbedFactory MakeTab(unsigned id)
{
    return [id](PrProcess* parent, ProcessTabData&, LcLocData* start,
                SPtr<IfSomething> object) -> PrProcess* {
        // Started on an object, a tab takes it from the locator data.
        return new TabProcess(parent, id, object ? object : (start ? start->object : nullptr));
    };
}

dst::ObjectPredicate Fits(int kind)
{
    return [kind](const IfSomething* object, const PrMainProcess&) {
        const auto* edited = dynamic_cast<const Edited*>(object);
        return edited && edited->kind == kind;
    };
}

const dst::BaseTabbedPrRegistrator tabA(64701, MakeTab(64701), Fits(1));
const dst::BaseTabbedPrRegistrator tabB(64702, MakeTab(64702), Fits(2));

class TabbedMainTest : public ::testing::Test
{
protected:
    TabbedMainTest() { ImportTestPaths(); }

    BaseMainTabbedAuto* Start(SPtr<IfSomething> startOn, unsigned mainId = tabbedMainId)
    {
        dst::ProcessBuilder builder;
        dst::BaseProcessRegistrator::AddRegistredProcesses(mainId, builder);
        dst::ObjectPredicates predicates =
            dst::BaseTabbedPrRegistrator::GetPrByObjectsForMain(mainId);
        m_reports.Clear(); // plain commands have no predicates
        auto main = std::make_unique<BaseMainTabbedAuto>(
            &m_engine, mainId, ResourceModuleHandle(L"cmdframe3d_tests"),
            builder.BuildDynamicStateTable(BaseMainTabbedAuto::InitOperation()),
            std::move(predicates), [this](PrMainProcess&) {
                ++m_made;
                return SPtr<IfSomething>(static_cast<IfSomething*>(new Edited(0)));
            });
        BaseMainTabbedAuto* started = main.get();
        LcLocData start(1, 3);
        start.object = std::move(startOn);
        main->SetTransmitLocsData(start.object ? &start : nullptr);
        m_engine.Run(std::move(main));
        return started;
    }
    TabProcess* Running() const { return dynamic_cast<TabProcess*>(m_engine.GetActiveProcess()); }
    static SPtr<IfSomething> Object(int kind)
    {
        return SPtr<IfSomething>(static_cast<IfSomething*>(new Edited(kind)));
    }

    testkit::AssertReports m_reports;
    PrManager m_engine;
    int m_made = 0;
};

TEST_F(TabbedMainTest, StartsInTheTabThatFitsTheObject)
{
    const SPtr<IfSomething> object = Object(2);
    BaseMainTabbedAuto* main = Start(object);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetId(), 64702u);
    EXPECT_EQ(dynamic_cast<IfSomething*>(Running()->GetObjectW()), object.get());
    EXPECT_EQ(main->GetTabData().GetActive(), 1u);
    EXPECT_EQ(main->GetTabData().Count(), 2u);
    EXPECT_EQ(m_made, 0);
}

TEST_F(TabbedMainTest, WithoutAnObjectTheFirstTabMakesOne)
{
    Start(nullptr);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetId(), 64701u);
    EXPECT_EQ(m_made, 1);
    EXPECT_EQ(m_reports.Count(), 0u) << m_reports.Describe();
}

TEST_F(TabbedMainTest, AnObjectNoTabFitsIsReportedAndTheFirstTabTakesIt)
{
    Start(Object(7));
    EXPECT_EQ(m_reports.Count("(!object)"), 1u);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetId(), 64701u);
    EXPECT_EQ(m_made, 0);
}

TEST_F(TabbedMainTest, ASwitchKeepsTheLeftTabsDataAndCarriesTheObject)
{
    BaseMainTabbedAuto* main = Start(nullptr);
    TabProcess* first = Running();
    first->distance = 12.5;
    PrObject* object = first->GetObjectW();

    EXPECT_TRUE(m_engine.Command(64702));
    EXPECT_TRUE(first->IsStopped());
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetId(), 64702u);
    EXPECT_EQ(Running()->GetObjectW(), object) << "handed from tab to tab";
    const PrProcessData* kept = main->GetMasterParam(0)->GetProcessData();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->numbers.at(1), 12.5);
    EXPECT_EQ(m_made, 1);

    EXPECT_TRUE(m_engine.Command(64702)) << "the running tab's button";
    EXPECT_EQ(main->GetCurrentState(), static_cast<int>(main->GetStateForSubProcessStop()));
    EXPECT_EQ(m_engine.GetActiveProcess(), main);
    EXPECT_FALSE(m_engine.Command(12345));
}

TEST_F(TabbedMainTest, ATabRecordsWhetherItWasLeftComplete)
{
    BaseMainTabbedAuto* main = Start(nullptr);
    ASSERT_TRUE(Running()->ProcessState(1)) << "ready to apply";
    EXPECT_TRUE(Running()->IsSemiReduce());
    m_engine.Command(64702);
    EXPECT_EQ(main->GetTabData()[0]->reduceState, 1);
    EXPECT_EQ(main->GetTabData()[1]->reduceState, -1) << "never left";

    TabProcess* second = Running();
    ASSERT_EQ(second->GetId(), 64702u);
    second->valid = true;
    int state = -1;
    EXPECT_TRUE(main->IsSemiReduce()) << "the other tab is complete";
    EXPECT_FALSE(second->CalcSemiReducedState(state, 0)) << "and its own object is valid";
    EXPECT_EQ(state, -1);
    m_engine.Command(64701);
    EXPECT_EQ(main->GetTabData()[1]->reduceState, 0) << "left while picking";
}

TEST_F(TabbedMainTest, ATabIsSemiReducedWhileAnotherTabIsIncomplete)
{
    BaseMainTabbedAuto* main = Start(nullptr);
    TabProcess* first = Running();
    first->valid = true;
    EXPECT_FALSE(main->IsSemiReduce()) << "the second tab was never left";
    int state = -1;
    EXPECT_TRUE(first->CalcSemiReducedState(state, 0));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(first->GetSemiReducedState(), 0);
    EXPECT_TRUE(first->GetFlags().IsEnableChainInit());
    EXPECT_TRUE(first->IsSemiReduce()) << "it stands in its semi-reduced state";
    m_engine.Command(64702);
    EXPECT_EQ(main->GetTabData()[0]->reduceState, 1);
}

TEST_F(TabbedMainTest, AFactoryOfAnotherSignatureStartsNothing)
{
    // The first tab of 64990 is a plain command: its factory is no tabbed process's.
    BaseMainTabbedAuto* main = Start(nullptr, testMainId);
    EXPECT_EQ(m_reports.Count("(0)"), 1u) << m_reports.Describe();
    EXPECT_TRUE(main->IsStopped()) << "its start failed";
    EXPECT_EQ(m_engine.GetActiveProcess(), nullptr);
}

} // namespace
} // namespace cmdframe3d_tests
