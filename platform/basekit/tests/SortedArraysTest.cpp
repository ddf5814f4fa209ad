#include "basekit/FDPArray.h"
#include "basekit/SSArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

template <class Array>
auto Contents(const Array& array)
{
    return std::vector<std::decay_t<decltype(array[0])>>(array.begin(), array.end());
}

TEST(SSArray, KeepsAscendingOrderAndDistinctValues)
{
    SSArray<int> set;
    for (int value : {5, 1, 9, 5, 3, 1, 7})
        set.Add(value);

    EXPECT_EQ(Contents(set), std::vector<int>({1, 3, 5, 7, 9}));
    EXPECT_FALSE(set.Add(7));
    EXPECT_EQ(set.Count(), 5u);
}

TEST(SSArray, FindsByValue)
{
    SSArray<int> set;
    for (int value : {40, 10, 30, 20})
        set.Add(value);

    EXPECT_EQ(set.Find(10), 0u);
    EXPECT_EQ(set.Find(30), 2u);
    EXPECT_EQ(set.Find(40), 3u);
    EXPECT_EQ(set.Find(25), SYS_MAX_T);
    EXPECT_EQ(set.Find(50), SYS_MAX_T);
    EXPECT_TRUE(set.IsExist(20));

    EXPECT_TRUE(set.RemoveObj(30));
    EXPECT_FALSE(set.RemoveObj(30));
    set.RemoveInd(0);
    EXPECT_EQ(Contents(set), std::vector<int>({20, 40}));
}

// A value equal to another within a tolerance, as the kernel's points are.
struct Near
{
    double x;
    friend bool operator<(const Near& a, const Near& b) { return a.x < b.x; }
    friend bool operator==(const Near& a, const Near& b) { return std::fabs(a.x - b.x) <= 1e-6; }
};

TEST(SSArray, ValuesEqualWithinToleranceCountAsOne)
{
    SSArray<Near> set;
    EXPECT_TRUE(set.Add({1.0}));
    EXPECT_TRUE(set.Add({2.0}));
    EXPECT_FALSE(set.Add({1.0 + 1e-7})); // above 1.0 in order, equal by tolerance
    EXPECT_FALSE(set.Add({2.0 - 1e-7})); // below 2.0 in order, equal by tolerance
    EXPECT_EQ(set.Count(), 2u);
    EXPECT_EQ(set.Find({1.0 + 5e-7}), 0u);
    EXPECT_EQ(set.Find({2.0 - 5e-7}), 1u);
}

int Descending(const int& a, const int& b)
{
    return b - a;
}

TEST(CSSArray, OrdersByItsComparisonFunction)
{
    CSSArray<int> array(0, 1, Descending);
    for (int value : {2, 8, 4, 8, 6})
        array.Add(value);

    EXPECT_EQ(Contents(array), std::vector<int>({8, 6, 4, 2}));
    EXPECT_EQ(array.Find(6), 1u);
    EXPECT_EQ(array.Find(5), SYS_MAX_T);
}

TEST(CSSArray, WithoutFunctionOrdersByLess)
{
    CSSArray<int> array;
    for (int value : {3, 1, 2})
        array.Add(value);
    EXPECT_EQ(Contents(array), std::vector<int>({1, 2, 3}));
}

struct Entry
{
    int key;
    std::vector<int>* freed;
    friend bool operator<(const Entry& a, const Entry& b) { return a.key < b.key; }
    friend bool operator==(const Entry& a, const Entry& b) { return a.key == b.key; }
};

void FreeEntry(Entry* entry)
{
    entry->freed->push_back(entry->key);
    delete entry;
}

TEST(SFDPArray, KeepsOrderFindsAndFreesThroughItsDeleter)
{
    std::vector<int> freed;
    {
        SFDPArray<Entry> array(0, 5, FreeEntry);
        for (int key : {30, 10, 20})
            EXPECT_TRUE(array.Add(new Entry{key, &freed}));

        Entry duplicate{20, &freed};
        EXPECT_FALSE(array.Add(&duplicate)); // not taken: still ours
        EXPECT_FALSE(array.Add(nullptr));

        ASSERT_EQ(array.Count(), 3u);
        EXPECT_EQ(array[0]->key, 10);
        EXPECT_EQ(array[1]->key, 20);
        EXPECT_EQ(array[2]->key, 30);
        EXPECT_EQ(array.Find(Entry{30, nullptr}), 2u);
        EXPECT_EQ(array.Find(Entry{25, nullptr}), SYS_MAX_T);

        array.RemoveInd(0);
        EXPECT_EQ(freed, std::vector<int>({10}));
    }
    EXPECT_EQ(freed, std::vector<int>({10, 30, 20}));
}

} // namespace
