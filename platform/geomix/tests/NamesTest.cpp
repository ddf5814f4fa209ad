#include "geomix/ComponentPath.h"
#include "geomix/Lookup2.h"
#include "geomix/MbName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

TEST(Lookup2, PinnedValues)
{
    const std::array<std::uint32_t, 3> ids = {1, 2, 3};
    EXPECT_EQ(HashLookup2(ids), 0x55e91432u);
    EXPECT_EQ(HashLookup2(std::span<const std::uint32_t>()), 0x671ec606u);
    const char* text = "Four score and seven years ago";
    EXPECT_EQ(HashLookup2(std::as_bytes(std::span(text, std::strlen(text))), 0), 0x50f2424bu);
}

TEST(MbName, EqualIdsAreEqualNames)
{
    const MbName a{7, 245, 57};
    MbName b;
    b.SetMainName(7);
    b.AddBase(245);
    b.AddBase(57);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), MbName({7, 245, 57}).Hash());
    EXPECT_EQ(MbName(), MbName());
    EXPECT_NE(a, MbName({7, 245}));
}

// Two names whose lookup2 hashes collide (found by search): equal in count and hash, yet
// different names.
TEST(MbName, CollidingHashesAreNotEqual)
{
    const MbName a{7, 245, 57};
    const MbName b{7, 301, 246};
    ASSERT_EQ(a.Hash(), b.Hash());
    EXPECT_NE(a, b);
}

TEST(MbName, HashFollowsChanges)
{
    MbName name{1, 2};
    const std::uint32_t before = name.Hash();
    name.AddExtra(3);
    EXPECT_NE(name.Hash(), before);
    EXPECT_EQ(name.Hash(), MbName({1, 2, 3}).Hash());
}

TEST(MbName, BaseAndExtraIds)
{
    MbName name{10, 20};
    name.AddExtra(30);
    name.AddBase(25);
    EXPECT_EQ(name.GetBaseCount(), 3u);
    EXPECT_EQ(name.GetNameBase(2), 25u);
    EXPECT_EQ(name.GetNameExtra(0), 30u);
    EXPECT_EQ(name.GetNameExtra(1), MbName::noId);

    MbName copy;
    copy.SetName(name, false);
    EXPECT_EQ(copy, MbName({10, 20, 25}));
    copy.SetName(name, true);
    EXPECT_EQ(copy.GetExtraCount(), 1u);
}

TEST(MbName, CutIndexFillsShortNames)
{
    MbName name{5};
    name.SetCutIndex(9);
    EXPECT_EQ(name, MbName({5, MbName::noId, 9}));
    name.SetCutIndex(11);
    EXPECT_EQ(name.GetCutIndex(), 11u);
    EXPECT_EQ(name.Count(), 3u);
}

TEST(MbName, CutIndexKeepsTheExtraIds)
{
    MbName name(MbIdArr{7, 8}, MbIdArr{2});
    EXPECT_EQ(name.GetCutIndex(), MbName::noId);
    name.SetCutIndex(4);
    EXPECT_EQ(name.GetCutIndex(), 4u);
    EXPECT_EQ(name.GetBaseCount(), 3u);
    EXPECT_EQ(name.GetNameExtra(0), 2u);
    EXPECT_EQ(name, MbName(MbIdArr{7, 8, 4}, MbIdArr{2}));
}

TEST(MbName, TextRoundTripAndRejects)
{
    MbName name{1, 4294967295u};
    name.AddExtra(0);
    EXPECT_EQ(name.ToString(), L"1, 4294967295 | 0");
    MbName read;
    ASSERT_TRUE(read.FromString(name.ToString()));
    EXPECT_EQ(read, name);
    EXPECT_EQ(read.GetBaseCount(), 2u);

    MbName onlyExtra;
    onlyExtra.AddExtra(8);
    ASSERT_TRUE(read.FromString(onlyExtra.ToString()));
    EXPECT_EQ(read.GetExtraCount(), 1u);

    for (const wchar_t* bad : {L"1,,2", L"x", L"4294967296", L"1 | ", L"-1", L"1 2"}) {
        EXPECT_FALSE(read.FromString(bad)) << bad;
        EXPECT_TRUE(read.IsEmpty());
    }
    EXPECT_TRUE(read.FromString(L"  "));
    EXPECT_TRUE(read.IsEmpty());
}

TEST(ComponentPath, SubDirectoryIsPrefixAndOrderIsByIds)
{
    const ComponentPath top;
    const ComponentPath a{3, 1};
    const ComponentPath below{3, 1, 8};
    EXPECT_TRUE(a.IsSubDirectory(a));
    EXPECT_TRUE(a.IsSubDirectory(below));
    EXPECT_FALSE(below.IsSubDirectory(a));
    EXPECT_TRUE(top.IsSubDirectory(a));
    EXPECT_FALSE(a.IsSubDirectory(ComponentPath{3, 2, 8}));

    EXPECT_LT(a, below);
    EXPECT_LT(below, (ComponentPath{3, 2}));
    EXPECT_EQ(a.Hash(), HashLookup2(a.Ids()));
}

} // namespace
