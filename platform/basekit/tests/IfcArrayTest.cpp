#include "basekit/IFC_Array.h"

#include "TestItems.h"

#include <gtest/gtest.h>

namespace {

using basekit_tests::Counted;

// Three objects whose only reference is the array's.
struct Filled
{
    bool deleted[3] = {false, false, false};
    IFC_Array<Counted> array;

    Filled()
    {
        for (bool& flag : deleted)
            array.Add(new Counted(&flag));
    }
};

TEST(IFC_Array, AddTakesAReferenceOnEachElement)
{
    auto* object = new Counted();
    object->AddRef();
    {
        IFC_Array<Counted> array;
        EXPECT_TRUE(array.Add(object));
        EXPECT_TRUE(array.Add(nullptr));
        EXPECT_EQ(object->UseCount(), 2);
        EXPECT_EQ(array.Count(), 2u);
        EXPECT_EQ(array[0], object);
        EXPECT_EQ(array[1], nullptr);
    }
    EXPECT_EQ(object->UseCount(), 1);
    object->Release();
}

TEST(IFC_Array, RemovingOneElementHandsItsReferenceToTheCaller)
{
    Filled filled;
    Counted* removed = filled.array.RemoveInd(1);

    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(filled.array.Count(), 2u);
    EXPECT_FALSE(filled.deleted[1]);
    EXPECT_EQ(removed->UseCount(), 1); // the array's reference, now the caller's
    EXPECT_FALSE(filled.array.IsExist(removed));

    removed->Release();
    EXPECT_TRUE(filled.deleted[1]);
    EXPECT_FALSE(filled.deleted[0]);
    EXPECT_FALSE(filled.deleted[2]);
}

TEST(IFC_Array, RemovingByObjectHandsItsReferenceToTheCaller)
{
    Filled filled;
    Counted* first = filled.array[0];

    Counted* removed = filled.array.RemoveObj(first);

    EXPECT_EQ(removed, first);
    EXPECT_FALSE(filled.deleted[0]);
    EXPECT_EQ(removed->UseCount(), 1);
    EXPECT_EQ(filled.array.RemoveObj(first), nullptr);
    removed->Release();
    EXPECT_TRUE(filled.deleted[0]);
}

TEST(IFC_Array, FlushReleasesEveryElement)
{
    Filled filled;
    filled.array.Flush();

    EXPECT_EQ(filled.array.Count(), 0u);
    for (bool deleted : filled.deleted)
        EXPECT_TRUE(deleted);
}

TEST(IFC_Array, HardFlushReleasesEveryElement)
{
    Filled filled;
    filled.array.HardFlush();

    EXPECT_EQ(filled.array.Count(), 0u);
    for (bool deleted : filled.deleted)
        EXPECT_TRUE(deleted);
}

TEST(IFC_Array, DestroyingReleasesEveryElement)
{
    bool deleted[2] = {false, false};
    {
        IFC_Array<Counted> array;
        array.Add(new Counted(&deleted[0]));
        array.InsertInd(0, new Counted(&deleted[1]));
    }
    EXPECT_TRUE(deleted[0]);
    EXPECT_TRUE(deleted[1]);
}

TEST(IFC_Array, CopyTakesItsOwnReferences)
{
    Filled filled;
    {
        IFC_Array<Counted> copy(filled.array);
        ASSERT_EQ(copy.Count(), 3u);
        for (Counted* item : copy)
            EXPECT_EQ(item->UseCount(), 2);
    }
    for (Counted* item : filled.array)
        EXPECT_EQ(item->UseCount(), 1);
    for (bool deleted : filled.deleted)
        EXPECT_FALSE(deleted);
}

TEST(IFC_Array, AssignmentReleasesTheOldElements)
{
    Filled filled;
    bool otherDeleted = false;
    IFC_Array<Counted> other;
    other.Add(new Counted(&otherDeleted));

    filled.array = other;

    for (bool deleted : filled.deleted)
        EXPECT_TRUE(deleted);
    EXPECT_FALSE(otherDeleted);
    EXPECT_EQ(other[0]->UseCount(), 2);
}

TEST(IFC_Array, BadIndexIsReportedAndRemovesNothing)
{
    Filled filled;
    debug::ClearRecordedAsserts();

    EXPECT_EQ(filled.array.RemoveInd(3), nullptr);
    EXPECT_EQ(filled.array[7], nullptr);

    EXPECT_EQ(filled.array.Count(), 3u);
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].expression, "(index < Count())");
    EXPECT_EQ(reports[1].expression, "(index < m_count)");
}

} // namespace
