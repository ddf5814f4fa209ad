#include "geomix/operations/BooleanSolid.h"
#include "geomix/operations/SolidPieces.h"

#include "TestSolids.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Pieces = std::vector<std::size_t>;

// A body of a 10 mm cube at the origin and, for two-piece bodies, a 2 mm cube at x = 20; the
// tool is the second operand.
struct OriginCase
{
    const char* name;
    bool twoPieceBody;
    MbBooleanKind kind;
    SPtr<MbSolid> (*tool)();
    std::vector<std::pair<Pieces, Pieces>> origins; // per result piece: first, second
    std::vector<bool> unchanged;
};

void PrintTo(const OriginCase& c, std::ostream* os)
{
    *os << c.name;
}

class PieceOrigins : public testing::TestWithParam<OriginCase>
{
};

TEST_P(PieceOrigins, EachPieceNamesTheOperandPiecesItCameFrom)
{
    const OriginCase& c = GetParam();
    SPtr<MbSolid> body = Box(0, 0, 0, 10, 10, 10, 1);
    if (c.twoPieceBody) {
        const SPtr<MbSolid> cube = body;
        ASSERT_EQ(BooleanSolid(*cube, *Box(20, 0, 0, 2, 2, 2, 2), MbBooleanKind::unite,
                               MbSNameMaker(2), body),
                  rt_Success);
    }
    SPtr<MbSolid> result;
    std::vector<MbPieceOrigin> origins;
    ASSERT_EQ(BooleanSolid(*body, *c.tool(), c.kind, MbSNameMaker(3), result, origins), rt_Success);
    std::vector<SPtr<const MbSolid>> pieces;
    ASSERT_EQ(DetachPieces(result, pieces), rt_Success);
    ASSERT_EQ(origins.size(), pieces.size());
    ASSERT_EQ(origins.size(), c.origins.size());
    for (std::size_t i = 0; i < origins.size(); ++i) {
        EXPECT_EQ(origins[i].first, c.origins[i].first) << "piece " << i;
        EXPECT_EQ(origins[i].second, c.origins[i].second) << "piece " << i;
        EXPECT_EQ(origins[i].unchanged, c.unchanged[i]) << "piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PieceOrigins,
                         testing::Values(OriginCase{"DisjointToolIsAPieceOfItsOwn",
                                                    false,
                                                    MbBooleanKind::unite,
                                                    [] { return Box(0, 30, 0, 1, 1, 1, 4); },
                                                    {{{0}, {}}, {{}, {0}}},
                                                    {true, false}},
                                         OriginCase{"ToolBridgingTwoPiecesJoinsThem",
                                                    true,
                                                    MbBooleanKind::unite,
                                                    [] { return Box(5, 0, 0, 16, 1, 1, 4); },
                                                    {{{0, 1}, {0}}},
                                                    {false}},
                                         OriginCase{"SwallowedToolStillCounts",
                                                    false,
                                                    MbBooleanKind::unite,
                                                    [] { return Box(2, 2, 2, 1, 1, 1, 4); },
                                                    {{{0}, {0}}},
                                                    {false}},
                                         OriginCase{"SwallowedBodyStillCounts",
                                                    false,
                                                    MbBooleanKind::unite,
                                                    [] { return Box(-1, -1, -1, 12, 12, 12, 4); },
                                                    {{{0}, {0}}},
                                                    {false}},
                                         OriginCase{"SlabSplitsTheCubeInTwo",
                                                    false,
                                                    MbBooleanKind::subtract,
                                                    [] { return Box(-1, -1, 4, 12, 12, 2, 4); },
                                                    {{{0}, {0}}, {{0}, {0}}},
                                                    {false, false}},
                                         OriginCase{"CutLeavesTheUntouchedPieceAsItWas",
                                                    true,
                                                    MbBooleanKind::subtract,
                                                    [] { return Box(-1, -1, 8, 3, 3, 3, 4); },
                                                    {{{0}, {0}}, {{1}, {}}},
                                                    {false, true}}),
                         [](const testing::TestParamInfo<OriginCase>& info) {
                             return info.param.name;
                         });

TEST(DetachPieces, EachPieceKeepsItsNamesAndVolume)
{
    SPtr<MbSolid> body;
    ASSERT_EQ(BooleanSolid(*Box(0, 0, 0, 1, 1, 1, 1), *Box(5, 0, 0, 2, 2, 2, 2),
                           MbBooleanKind::unite, MbSNameMaker(3), body),
              rt_Success);
    std::vector<SPtr<const MbSolid>> pieces;
    ASSERT_EQ(DetachPieces(body, pieces), rt_Success);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(VolumeOf(*pieces[0]) + VolumeOf(*pieces[1]), 9.0, 1e-9);
    for (const SPtr<const MbSolid>& piece : pieces) {
        EXPECT_TRUE(piece->IsClosed());
        EXPECT_FALSE(piece->IsMultiSolid());
        EXPECT_EQ(piece->GetFacesCount(), 6u);
        std::vector<const MbCurveEdge*> edges;
        piece->GetEdges(edges);
        for (const MbCurveEdge* edge : edges)
            EXPECT_NE(body->FindEdgeByName(edge->GetName()), nullptr);
        for (std::size_t i = 0; i < piece->GetFacesCount(); ++i)
            EXPECT_NE(body->FindFaceByName(piece->GetFace(i)->GetName()), nullptr);
    }
}

TEST(DetachPieces, ABodyOfOnePieceIsItsOwnPiece)
{
    const SPtr<const MbSolid> body = Box(0, 0, 0, 1, 1, 1, 1);
    std::vector<SPtr<const MbSolid>> pieces;
    ASSERT_EQ(DetachPieces(body, pieces), rt_Success);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], body);
}

} // namespace
