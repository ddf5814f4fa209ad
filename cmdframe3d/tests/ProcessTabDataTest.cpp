// The tab bookkeeping of a tabbed command: lookups, activation of tabs and buttons, completeness,
// and the parameters its wrappers hold.
#include "cmdframe3d/Generals/PrTabbed/ProcessTabData.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

namespace {

// Counts the parameters alive.
struct Parameter
{
    explicit Parameter(int& alive) : alive(alive) { ++alive; }
    ~Parameter() { --alive; }
    void SetRefObject(IfSomething*) { ++refs; }
    int& alive;
    int refs = 0;
};

std::unique_ptr<ProcessTabData::TabState> Tab(unsigned process, unsigned bitmap = 0,
                                              unsigned panelTab = ProcessTabData::none)
{
    auto tab = std::make_unique<ProcessTabData::TabState>();
    tab->processNumber = process;
    tab->bitmapId = bitmap;
    tab->panelTabIndex = panelTab;
    return tab;
}

// Tabs 0 and 1; tab 1 has buttons 1 and 5.
void Fill(ProcessTabData& data)
{
    data.Add(Tab(0, 100, 0).release());
    auto second = Tab(1, 101, 1);
    second->buttons = std::make_unique<ProcessTabData>();
    second->buttons->Add(Tab(1, 201).release());
    second->buttons->Add(Tab(5, 205).release());
    data.Add(second.release());
}

TEST(ProcessTabDataTest, AnEmptyListFindsNothingAndIsComplete)
{
    ProcessTabData data;
    EXPECT_EQ(data.GetIndByPrNum(0), ProcessTabData::none);
    EXPECT_EQ(data.GetPrNumByPrInd(0), ProcessTabData::none);
    EXPECT_EQ(data.GetPrNumByBmpId(0), ProcessTabData::none);
    EXPECT_TRUE(data.IsReduce(false));
    data.ClearStates();
    EXPECT_EQ(data.GetActive(), ProcessTabData::none);
}

TEST(ProcessTabDataTest, LookupsFindTheFirstMatch)
{
    ProcessTabData data;
    Fill(data);
    EXPECT_EQ(data.GetIndByPrNum(1), 1u);
    EXPECT_EQ(data.GetPrNumByPrInd(1), 1u);
    EXPECT_EQ(data.GetPrNumByBmpId(100), 0u);
    EXPECT_EQ(data[1]->buttons->GetPrNumByBmpId(205), 5u);
    EXPECT_EQ(data.GetPrNumByBmpId(205), ProcessTabData::none) << "buttons are the tab's";
}

TEST(ProcessTabDataTest, ActivatingAButtonMakesItsTabRunIt)
{
    testkit::AssertReports reports;
    ProcessTabData data;
    Fill(data);
    EXPECT_EQ(*data.SetActive(5), 5u);
    EXPECT_EQ(data[1]->processNumber, 5u);
    EXPECT_EQ(data[1]->buttons->GetActive(), 5u);
    EXPECT_EQ(data.SetActive(0), data.SetActive(0));
    EXPECT_EQ(data.GetActive(), 0u);
    data.SetActive(9);
    EXPECT_EQ(reports.Count("(tabind != SYS_MAX_UINT)"), 1u);
    EXPECT_EQ(data.GetActive(), 0u) << "unchanged";
}

TEST(ProcessTabDataTest, CompletenessCountsTabsNeverLeftOnlyWhenAccepted)
{
    ProcessTabData data;
    data.Add(Tab(0).release());
    data.Add(Tab(1).release());
    data.Add(Tab(2).release());
    data.SetActive(0);
    data[1]->reduceState = 1;
    EXPECT_FALSE(data.IsReduce(false)) << "tab 2 was never left";
    EXPECT_TRUE(data.IsReduce(true));
    data[2]->reduceState = 0;
    EXPECT_FALSE(data.IsReduce(true));
    data.ClearStates();
    EXPECT_EQ(data.Count(), 0u);
    EXPECT_EQ(data.GetActive(), ProcessTabData::none);
}

TEST(ProcessTabDataTest, TheActiveButtonsParameterIsLeftToTheRunningProcess)
{
    int alive = 0;
    auto* running = new Parameter(alive);
    {
        ProcessTabData data;
        Fill(data);
        data.SetActive(5);
        auto held = std::make_unique<ParamWraper<Parameter>>();
        held->SetParam(running);
        held->SetRefObject(nullptr);
        (*data[1]->buttons)[1]->paramWrapper = std::move(held);
        auto tabWrapper = std::make_unique<ParamWraperWOSetRef<Parameter>>();
        tabWrapper->SetParam(new Parameter(alive));
        tabWrapper->SetParam(new Parameter(alive)); // frees the first
        data[0]->paramWrapper = std::move(tabWrapper);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 1) << "the tab's parameter is freed, the running process's is not";
    EXPECT_EQ(running->refs, 1);
    delete running;
}

} // namespace
