// A failed growth answers false and keeps the old contents; with ExceptionMode on it throws
// std::bad_alloc and still keeps them. Failures come from counts over the size limit (no memory
// is asked for) or from a ScopedGrowthFailure.
#include "basekit/ExceptionMode.h"
#include "basekit/FDPArray.h"
#include "basekit/IFC_Array.h"
#include "basekit/OldString.h"
#include "basekit/PArray.h"
#include "basekit/SArray.h"
#include "basekit/SSArray.h"

#include "TestItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kTooMany = SYS_MAX_T / 2;

SArray<int> OneTwoThree()
{
    SArray<int> array;
    array.Add(1);
    array.Add(2);
    array.Add(3);
    return array;
}

std::vector<int> Contents(const SArray<int>& array)
{
    return {array.begin(), array.end()};
}

TEST(ExceptionMode, IsOffByDefaultAndScoped)
{
    EXPECT_FALSE(ExceptionMode::IsEnabled());
    {
        ExceptionMode on;
        EXPECT_TRUE(ExceptionMode::IsEnabled());
        {
            ExceptionMode off(false);
            EXPECT_FALSE(ExceptionMode::IsEnabled());
        }
        EXPECT_TRUE(ExceptionMode::IsEnabled());
    }
    EXPECT_FALSE(ExceptionMode::IsEnabled());
}

TEST(ExceptionMode, BelongsToTheThread)
{
    ExceptionMode on;
    bool seenByWorker = true;
    std::thread([&] { seenByWorker = ExceptionMode::IsEnabled(); }).join();
    EXPECT_FALSE(seenByWorker);
    EXPECT_TRUE(ExceptionMode::IsEnabled());
}

TEST(GrowthFailure, OverLimitAnswersFalseAndKeepsContents)
{
    SArray<int> array = OneTwoThree();

    EXPECT_FALSE(array.Reserve(kTooMany));
    EXPECT_FALSE(array.Reserve(SYS_MAX_T)); // with the 3 held, the count itself overflows
    EXPECT_FALSE(array.Reserve(kTooMany, false));
    EXPECT_FALSE(array.SetSize(kTooMany));

    EXPECT_EQ(Contents(array), std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(array.Add(4));
    EXPECT_EQ(Contents(array), std::vector<int>({1, 2, 3, 4}));
}

TEST(GrowthFailure, OverLimitThrowsInExceptionModeAndKeepsContents)
{
    SArray<int> array = OneTwoThree();
    ExceptionMode on;

    EXPECT_THROW(array.Reserve(kTooMany), std::bad_alloc);
    EXPECT_THROW(array.SetSize(kTooMany), std::bad_alloc);

    EXPECT_EQ(Contents(array), std::vector<int>({1, 2, 3}));
}

TEST(GrowthFailure, FailedAddKeepsContents)
{
    SArray<int> array(3, 1);
    array.Add(1);
    array.Add(2);
    basekit::ScopedGrowthFailure failing;

    EXPECT_TRUE(array.Add(3)); // there is room: no growth
    EXPECT_FALSE(array.Add(4));
    EXPECT_FALSE(array.InsertInd(0, 0));
    EXPECT_EQ(failing.Failures(), 2u);
    EXPECT_EQ(Contents(array), std::vector<int>({1, 2, 3}));
}

TEST(GrowthFailure, FailedAddThrowsInExceptionModeAndKeepsContents)
{
    SArray<int> array(3, 1); // exactly the room for three
    array.Add(1);
    array.Add(2);
    array.Add(3);
    basekit::ScopedGrowthFailure failing;
    ExceptionMode on;

    for (int i = 0; i < 4; ++i)
        EXPECT_THROW(array.Add(10 + i), std::bad_alloc);

    EXPECT_EQ(Contents(array), std::vector<int>({1, 2, 3}));
}

TEST(GrowthFailure, ScopedFailureLetsTheFirstGrowthsSucceed)
{
    SArray<int> array;
    basekit::ScopedGrowthFailure failing(2);

    EXPECT_TRUE(array.Add(1)); // growth 1
    EXPECT_TRUE(array.Add(2)); // growth 2
    EXPECT_FALSE(array.Add(3));
    EXPECT_FALSE(array.Reserve(100));
    EXPECT_EQ(failing.Failures(), 2u);
    EXPECT_EQ(Contents(array), std::vector<int>({1, 2}));
}

TEST(GrowthFailure, ConstructionAndCopyLeaveAnEmptyArray)
{
    const SArray<int> source = OneTwoThree();
    SArray<int> assigned;
    assigned.Add(9);
    basekit::ScopedGrowthFailure failing;

    SArray<int> reserved(10, 1);
    SArray<int> copy(source);
    assigned = source;

    EXPECT_EQ(reserved.Count(), 0u);
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(Contents(assigned), std::vector<int>({9})); // a failed assignment keeps the old
}

TEST(GrowthFailure, ConstructionAndCopyThrowInExceptionMode)
{
    const SArray<int> source = OneTwoThree();
    basekit::ScopedGrowthFailure failing;
    ExceptionMode on;

    EXPECT_THROW(SArray<int>(10, 1), std::bad_alloc);
    EXPECT_THROW(SArray<int>{source}, std::bad_alloc);
}

TEST(GrowthFailure, IfcArrayTakesNoReferenceWhenItCannotGrow)
{
    auto* object = new basekit_tests::Counted();
    object->AddRef();
    IFC_Array<basekit_tests::Counted> array;
    {
        basekit::ScopedGrowthFailure failing;
        EXPECT_FALSE(array.Add(object));
        ExceptionMode on;
        EXPECT_THROW(array.Add(object), std::bad_alloc);
    }
    EXPECT_EQ(array.Count(), 0u);
    EXPECT_EQ(object->UseCount(), 1);
    object->Release();
}

TEST(GrowthFailure, OwningArraysLeaveTheElementWithTheCaller)
{
    std::vector<int> log;
    auto item = std::make_unique<basekit_tests::Logged>(1, log);
    PArray<basekit_tests::Logged> owning;
    FDPArray<basekit_tests::Logged> freeing(0, 1, [](basekit_tests::Logged* p) { delete p; });
    {
        basekit::ScopedGrowthFailure failing;
        EXPECT_FALSE(owning.Add(item.get()));
        EXPECT_FALSE(freeing.Add(item.get()));
    }
    EXPECT_EQ(owning.Count(), 0u);
    EXPECT_EQ(freeing.Count(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST(GrowthFailure, SortedArrayKeepsContents)
{
    SSArray<int> set(2, 1); // exactly the room for two
    set.Add(5);
    set.Add(1);
    {
        basekit::ScopedGrowthFailure failing;
        EXPECT_FALSE(set.Add(3));
        ExceptionMode on;
        EXPECT_THROW(set.Add(3), std::bad_alloc);
    }
    ASSERT_EQ(set.Count(), 2u);
    EXPECT_EQ(set[0], 1);
    EXPECT_EQ(set[1], 5);
}

TEST(GrowthFailure, OldStringReportsAndKeepsItsText)
{
    old::string text(L"keep");
    debug::ClearRecordedAsserts();

    EXPECT_FALSE(text.reserve(kTooMany));
    {
        basekit::ScopedGrowthFailure failing;
        text.append(L" more than fits");
    }

    EXPECT_EQ(text, L"keep");
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].expression, "(m_base || n == 0)");
    EXPECT_EQ(reports[1].expression, "(m_base || n == 0)");
    EXPECT_EQ(reports[0].library, "basekit");
}

TEST(GrowthFailure, OldStringThrowsInExceptionModeAndKeepsItsText)
{
    old::string text(L"keep");
    debug::ClearRecordedAsserts();
    ExceptionMode on;

    EXPECT_THROW(text.reserve(kTooMany), std::bad_alloc);
    {
        basekit::ScopedGrowthFailure failing;
        EXPECT_THROW(text.append(L" more than fits"), std::bad_alloc);
        EXPECT_THROW(old::string{text}, std::bad_alloc);
    }

    EXPECT_EQ(text, L"keep");
    EXPECT_TRUE(debug::RecordedAsserts().empty());
}

} // namespace
