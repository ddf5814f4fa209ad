#include "basekit/PArray.h"
#include "basekit/FDPArray.h"
#include "basekit/RPArray.h"

#include "TestItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using basekit_tests::Logged;

// The deletion modes: 0 deletes when the array owns its elements, 2 always deletes, any other
// value never.
struct DeletionCase
{
    bool owns;
    int mode;
    bool deletes;
};
constexpr DeletionCase kDeletionCases[] = {
    {true, 0, true},   {false, 0, false},  {true, 2, true},    {false, 2, true},
    {true, 1, false},  {false, 1, false},  {true, 3, false},   {false, 3, false},
    {true, -1, false}, {false, -1, false}, {true, 100, false}, {false, 100, false},
};

std::string Describe(const DeletionCase& c)
{
    return std::string(c.owns ? "owning" : "not owning") + ", mode " + std::to_string(c.mode);
}

// Element 1 of three is removed by `remove`; the log tells which elements were destroyed.
template <class Remove>
void CheckRemovalOfElementOne(const DeletionCase& c, Remove remove)
{
    SCOPED_TRACE(Describe(c));
    std::vector<int> log;
    auto* one = new Logged(1, log);
    {
        PArray<Logged> array(0, 1, c.owns);
        array.Add(new Logged(0, log));
        array.Add(one);
        array.Add(new Logged(2, log));

        remove(array, one, static_cast<DelType>(c.mode));

        ASSERT_EQ(array.Count(), 2u);
        EXPECT_EQ(array[0]->Number(), 0);
        EXPECT_EQ(array[1]->Number(), 2);
        EXPECT_EQ(log, c.deletes ? std::vector<int>{1} : std::vector<int>{});
        array.SetOwnsElem(true); // let the array clean up the other two
    }
    if (!c.deletes)
        delete one;
}

TEST(PArray, RemoveIndDeletesByMode)
{
    for (const auto& c : kDeletionCases)
        CheckRemovalOfElementOne(
            c, [](PArray<Logged>& array, Logged*, DelType mode) { array.RemoveInd(1, mode); });
}

TEST(PArray, RemoveObjDeletesByMode)
{
    for (const auto& c : kDeletionCases)
        CheckRemovalOfElementOne(c, [](PArray<Logged>& array, Logged* one, DelType mode) {
            EXPECT_TRUE(array.RemoveObj(one, mode));
        });
}

TEST(PArray, FlushDeletesByMode)
{
    for (const auto& c : kDeletionCases) {
        SCOPED_TRACE(Describe(c));
        std::vector<int> log;
        std::vector<Logged*> items;
        PArray<Logged> array(0, 1, c.owns);
        for (int i = 0; i < 3; ++i) {
            items.push_back(new Logged(i, log));
            array.Add(items.back());
        }

        array.Flush(static_cast<DelType>(c.mode));

        EXPECT_EQ(array.Count(), 0u);
        EXPECT_EQ(log, c.deletes ? std::vector<int>({2, 1, 0}) : std::vector<int>{});
        if (!c.deletes) {
            for (Logged* item : items)
                delete item;
        }
    }
}

TEST(PArray, DestructorDeletesOnlyWhatItOwns)
{
    std::vector<int> log;
    auto* kept = new Logged(7, log);
    {
        PArray<Logged> owning;
        owning.Add(new Logged(1, log));
        PArray<Logged> viewing(0, 1, false);
        viewing.Add(kept);
    }
    EXPECT_EQ(log, std::vector<int>{1});
    delete kept;
}

TEST(PArray, DetachIndHandsTheElementOver)
{
    std::vector<int> log;
    PArray<Logged> array;
    array.Add(new Logged(1, log));
    array.Add(new Logged(2, log));

    std::unique_ptr<Logged> detached(array.DetachInd(0));

    EXPECT_EQ(detached->Number(), 1);
    EXPECT_EQ(array.Count(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST(PArray, NullEntriesAreNeverDeleted)
{
    PArray<Logged> array;
    EXPECT_TRUE(array.Add(nullptr));
    array.RemoveInd(0, Delete);
    EXPECT_EQ(array.Count(), 0u);
}

// An object that only its own Destroy may end.
class Sealed
{
public:
    static Sealed* Make() { return new Sealed(); }
    void Destroy() { delete this; }

protected:
    ~Sealed() = default;
};

TEST(PArray, ElementsWithoutPublicDestructorAreNotDeletedButReported)
{
    debug::ClearRecordedAsserts();
    Sealed* object = Sealed::Make();
    {
        PArray<Sealed> wrong; // owning, yet it may not delete its element
        wrong.Add(object);
    }
    const auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "(std::is_destructible_v<T>)");
    object->Destroy();
}

void DeleteLogged(Logged* item)
{
    delete item;
}

TEST(FDPArray, FreesThroughItsDeleter)
{
    std::vector<int> log;
    {
        FDPArray<Logged> array(0, 2, DeleteLogged);
        EXPECT_TRUE(array.OwnsElem());
        for (int i = 0; i < 4; ++i)
            array.Add(new Logged(i, log));
        array.Add(nullptr);

        array.RemoveInd(1);
        EXPECT_EQ(log, std::vector<int>{1});

        std::unique_ptr<Logged> detached(array.DetachInd(0));
        EXPECT_EQ(detached->Number(), 0);
        EXPECT_EQ(log, std::vector<int>{1});
        detached.reset();

        array.Flush();
        EXPECT_EQ(log, std::vector<int>({1, 0, 3, 2}));
        array.Add(new Logged(9, log));
    }
    EXPECT_EQ(log, std::vector<int>({1, 0, 3, 2, 9}));
}

TEST(FDPArray, WithoutDeleterOwnsNothing)
{
    std::vector<int> log;
    Logged item(5, log);
    {
        FDPArray<Logged> array;
        EXPECT_FALSE(array.OwnsElem());
        array.Add(&item);
        array.Add(&item);
        EXPECT_TRUE(array.RemoveObj(&item));
        EXPECT_EQ(array.Count(), 1u);
    }
    EXPECT_TRUE(log.empty());
}

TEST(RPArray, NeverOwnsAndDetachAnswersThePointer)
{
    std::vector<int> log;
    Logged a(1, log);
    Logged b(2, log);
    {
        RPArray<Logged> array;
        array.Add(&a);
        array.Add(&b);
        const Logged* constB = &b;
        EXPECT_EQ(array.Find(constB), 1u);
        EXPECT_EQ(array.DetachInd(0), &a);
        EXPECT_EQ(array.Find(&a), SYS_MAX_T);
        array.Flush();
    }
    EXPECT_TRUE(log.empty());
}

} // namespace
