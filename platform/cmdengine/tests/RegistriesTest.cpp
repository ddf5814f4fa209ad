// The engine's registries and small records: the global locators, the path tables, expressions
// of parameters, take data.
#include "cmdengine/DataTakeProcess.h"
#include "cmdengine/LcLocator.h"
#include "cmdengine/PrWProcessAlias.h"
#include "cmdengine/ProcessesTableRegister.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

namespace {

class AnsweringLocator final : public LcLocator
{
public:
    using LcLocator::LcLocator;
};

TEST(GlobalLocators, AreKeyedByTheIdTheyAnswer)
{
    testkit::AssertReports reports;
    // A locator made on a request for 35 that answers 25 is found under 25 only.
    ASSERT_TRUE(LcGlobalLocators::Add(std::make_shared<AnsweringLocator>(25)));
    EXPECT_EQ(LcGlobalLocators::Find(25)->GetId(), 25u);
    EXPECT_EQ(LcGlobalLocators::Find(35), nullptr);
    EXPECT_FALSE(LcGlobalLocators::Add(std::make_shared<AnsweringLocator>(25)));
    EXPECT_EQ(reports.Count("(wasntAlreadyRegistred)"), 1u);
    EXPECT_TRUE(LcGlobalLocators::Remove(25));
    EXPECT_FALSE(LcGlobalLocators::Remove(25));
}

struct Record final : BaseLocatorData
{
    explicit Record(int value) : BaseLocatorData(10), value(value) {}
    std::unique_ptr<BaseLocatorData> Clone() const override
    {
        return std::make_unique<Record>(value);
    }
    int value;
};

TEST(LcLocDataTest, CopiesCopyTheRecords)
{
    LcLocData data(1, 3);
    data.AddData(std::make_unique<Record>(4));
    LcLocData copy(data);
    data.ClearData();
    ASSERT_NE(GetDataFromLcData(&copy, 10), nullptr);
    EXPECT_EQ(static_cast<Record*>(GetDataFromLcData(&copy, 10))->value, 4);
    EXPECT_EQ(GetDataFromLcData(&copy, 11), nullptr);
    EXPECT_EQ(GetDataFromLcData(nullptr, 10), nullptr);
    copy = copy;
    EXPECT_EQ(copy.GetDataCount(), 1u);
}

TEST(ProcessesTableTest, EachElementListsTheIdAfterItOnceInRowOrder)
{
    ProcessesTable table;
    const std::vector<std::pair<unsigned, ProcessesTable::Path>> rows{
        {1, {100, 1}}, {2, {100, 50, 2}}, {3, {100, 50, 3}}, {4, {100, 50}}, {5, {200, 5}}};
    for (const auto& [key, path] : rows) {
        EXPECT_TRUE(table.AddPath(key, path));
        table.AddToMainsSubProcesses(key, path);
    }
    EXPECT_FALSE(table.AddPath(1, {100, 9})) << "the first path stays";
    EXPECT_EQ(*table.FindPath(1), (ProcessesTable::Path{100, 1}));
    // Key 4 stops at 50: its command runs under 50.
    const ProcessesTable::MainsSubProcesses expected{{100, {1, 50}}, {50, {2, 3, 4}}, {200, {5}}};
    EXPECT_EQ(table.GetMainsSubProcesses(), expected);

    const ResourceModuleHandle module(L"engine_tests");
    EXPECT_EQ(ProcessesTableRegister::Get().GetMainsSubProcesses(module), nullptr);
    ProcessesTableRegister::Get().Register(module, std::make_unique<ProcessesTable>(table));
    EXPECT_EQ(*ProcessesTableRegister::Get().GetMainsSubProcesses(module), expected);
    EXPECT_TRUE(ProcessesTableRegister::Get().Unregister(module));
}

struct ExpressionParam final : PrParam
{
    using PrParam::PrParam;
    unsigned controls = 0;
    unsigned GetExpressionControlsCount() const override { return controls; }
};

TEST(PrVarParamProcessTest, KeepsExpressionsByParameterControlAndItem)
{
    PrVarParamProcess process(static_cast<PrManager*>(nullptr), 1, TResId(5), nullptr, nullptr);
    PrParam* plain = process.AddParam(std::make_unique<ExpressionParam>(1));
    auto* typed =
        static_cast<ExpressionParam*>(process.AddParam(std::make_unique<ExpressionParam>(2)));
    typed->controls = 2;
    process.SetParamExpression(*typed, 1, L"d1*2");
    EXPECT_EQ(process.GetParamExpression(*typed, 1), L"d1*2");
    EXPECT_EQ(process.GetParamExpression(*typed, 0), L"");
    EXPECT_EQ(process.GetParamExpression(*plain, 1), L"");
    std::vector<unsigned> visited;
    process.ExpressionParametersIterator([&](PrParam& p) { visited.push_back(p.GetId()); });
    EXPECT_EQ(visited, std::vector<unsigned>{2});
    process.SetParamExpression(*typed, 1, L"");
    EXPECT_EQ(process.GetParamExpression(*typed, 1), L"");
    EXPECT_EQ(process.GetTitle(), TResId(5));
}

struct CountedObject final : PrObject
{
    explicit CountedObject(int& alive) : alive(alive) { ++alive; }
    ~CountedObject() override { --alive; }
    std::unique_ptr<PrObject> Duplicate() const override
    {
        return std::make_unique<CountedObject>(alive);
    }
    int& alive;
};

TEST(DataTakeProcessTest, KeepsOneCopyWhenAsked)
{
    int alive = 0;
    CountedObject object(alive);
    {
        DataTakeProcess data;
        data.SetObject(&object, true);
        EXPECT_EQ(alive, 2);
        data.SetObject(&object, true);
        EXPECT_EQ(alive, 2) << "the previous copy is dropped";
        data.SetObject(&object, false);
        EXPECT_EQ(data.GetObjectCopy(), nullptr);
        data.SetObject(&object, true);
    }
    EXPECT_EQ(alive, 1);
}

} // namespace
