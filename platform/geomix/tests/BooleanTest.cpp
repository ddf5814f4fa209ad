#include "geomix/operations/BooleanSolid.h"

#include "TestSolids.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Two 10 mm cubes, the second moved by (5, 5, 0): they share a 5 x 5 x 10 block.
struct BooleanCase
{
    const char* name;
    MbBooleanKind kind;
    double volume;
    std::size_t faces;
};

// Test lists show the case by its name, not as raw bytes.
void PrintTo(const BooleanCase& c, std::ostream* os) { *os << c.name; }

class OverlappingCubes : public testing::TestWithParam<BooleanCase>
{
};

TEST_P(OverlappingCubes, ResultHasTheVolumeOfItsKind)
{
    const BooleanCase& c = GetParam();
    SPtr<MbSolid> result;
    ASSERT_EQ(
        BooleanSolid(*Cube(0, 0, 0, 10, 1), *Cube(5, 5, 0, 10, 2), c.kind, MbSNameMaker(3), result),
        rt_Success);
    EXPECT_NEAR(VolumeOf(*result), c.volume, c.volume * 1e-9);
    EXPECT_EQ(result->GetFacesCount(), c.faces);
    EXPECT_TRUE(result->IsClosed());
    EXPECT_FALSE(result->IsMultiSolid());
}

// A union keeps the flush top and bottom split along both outlines (three pieces each).
INSTANTIATE_TEST_SUITE_P(
    Kinds, OverlappingCubes,
    testing::Values(BooleanCase{"unite", MbBooleanKind::unite, 1750, 14},
                    BooleanCase{"subtract", MbBooleanKind::subtract, 750, 8},
                    BooleanCase{"intersect", MbBooleanKind::intersect, 250, 6}),
    [](const testing::TestParamInfo<BooleanCase>& info) { return info.param.name; });

TEST(BooleanSolid, DisjointBodiesIntersectToNothing)
{
    SPtr<MbSolid> result = Cube(0, 0, 0, 1, 9);
    EXPECT_EQ(BooleanSolid(*Cube(0, 0, 0, 1, 1), *Cube(5, 0, 0, 1, 2), MbBooleanKind::intersect,
                           MbSNameMaker(3), result),
              rt_Empty);
    EXPECT_FALSE(result);
}

TEST(BooleanSolid, CuttingTheWholeBodyAwayLeavesNothing)
{
    SPtr<MbSolid> result;
    EXPECT_EQ(BooleanSolid(*Cube(1, 1, 1, 1, 1), *Cube(0, 0, 0, 5, 2), MbBooleanKind::subtract,
                           MbSNameMaker(3), result),
              rt_Empty);
    EXPECT_FALSE(result);
}

TEST(BooleanSolid, DisjointBodiesUniteIntoAMultiSolid)
{
    SPtr<MbSolid> result;
    ASSERT_EQ(BooleanSolid(*Cube(0, 0, 0, 1, 1), *Cube(5, 0, 0, 2, 2), MbBooleanKind::unite,
                           MbSNameMaker(3), result),
              rt_Success);
    EXPECT_TRUE(result->IsMultiSolid());
    EXPECT_EQ(result->GetFacesCount(), 12u);
    EXPECT_NEAR(VolumeOf(*result), 9.0, 1e-9);
}

} // namespace
