#include "basekit/SArray.h"
#include "basekit/LiSArray.h"
#include "basekit/OldString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

template <class T>
std::vector<T> Contents(const SArray<T>& array)
{
    return {array.begin(), array.end()};
}

TEST(SArray, AddsInsertsAndRemovesInOrder)
{
    SArray<int> array(0, 1);
    for (int value = 1; value <= 5; ++value)
        EXPECT_TRUE(array.Add(value));
    EXPECT_TRUE(array.InsertInd(0, 0));
    EXPECT_TRUE(array.InsertInd(3, 42));
    EXPECT_TRUE(array.InsertInd(array.Count(), 6));
    EXPECT_EQ(Contents(array), std::vector<int>({0, 1, 2, 42, 3, 4, 5, 6}));

    array.RemoveInd(3);
    EXPECT_TRUE(array.RemoveObj(6));
    EXPECT_FALSE(array.RemoveObj(6));
    EXPECT_EQ(Contents(array), std::vector<int>({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(array.Find(4), 4u);
    EXPECT_EQ(array.Find(9), SYS_MAX_T);
}

TEST(SArray, AddsAnElementOfItsOwnWhileGrowing)
{
    SArray<std::string> array(1, 1);
    array.Add(std::string(100, 'x'));
    for (int i = 0; i < 10; ++i)
        array.Add(array[0]);
    array.InsertInd(0, array[5]);
    EXPECT_EQ(array.Count(), 12u);
    for (const auto& text : array)
        EXPECT_EQ(text, std::string(100, 'x'));
}

TEST(SArray, HoldsElementsWithOwnership)
{
    SArray<old::string> names;
    names.Add(old::string(L"one"));
    names.Add(old::string(L"three"));
    names.InsertInd(1, old::string(L"two"));
    SArray<old::string> copy(names);
    names.RemoveInd(0);

    EXPECT_EQ(copy.Count(), 3u);
    EXPECT_EQ(copy[1], L"two");
    EXPECT_EQ(names[0], L"two");

    SArray<std::unique_ptr<int>> owned;
    owned.Add(std::make_unique<int>(1));
    owned.InsertInd(0, std::make_unique<int>(0));
    EXPECT_EQ(*owned[0], 0);
    EXPECT_EQ(*owned[1], 1);
}

TEST(SArray, SetSizeReserveAndFlush)
{
    SArray<int> array;
    EXPECT_TRUE(array.SetSize(3));
    EXPECT_EQ(Contents(array), std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(array.Reserve(10));
    EXPECT_TRUE(array.SetSize(1));
    EXPECT_EQ(array.Count(), 1u);
    array.Flush();
    EXPECT_EQ(array.Count(), 0u);
    array.HardFlush();
    EXPECT_EQ(array.begin(), array.end());
}

TEST(SArray, SortIsStable)
{
    SArray<std::pair<int, char>> array;
    for (auto item : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}})
        array.Add(item);
    array.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
    std::string letters;
    for (const auto& item : array)
        letters += item.second;
    EXPECT_EQ(letters, "bdac");
}

TEST(SArray, BadIndexIsReportedAndHarmless)
{
    SArray<int> array;
    array.Add(1);
    debug::ClearRecordedAsserts();

    array.RemoveInd(1);
    EXPECT_FALSE(array.InsertInd(2, 5));
    int& spare = array[4];
    EXPECT_EQ(spare, 0);
    spare = 9; // lands in the spare, not in the array
    EXPECT_EQ(array[7], 0);

    EXPECT_EQ(Contents(array), std::vector<int>({1}));
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].expression, "(index < m_count)");
    EXPECT_EQ(reports[1].expression, "(index <= m_count)");
}

TEST(LiSArray, IsAValueArray)
{
    LiSArray<int> array(2, 1);
    array.Add(3);
    array.Add(4);
    SArray<int>& base = array;
    EXPECT_EQ(Contents(base), std::vector<int>({3, 4}));
}

} // namespace
