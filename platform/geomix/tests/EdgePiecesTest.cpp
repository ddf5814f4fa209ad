#include "geomix/operations/EdgePieces.h"

#include "TestSolids.h"

#include <gtest/gtest.h>

namespace {

const MbCurveEdge* EdgeBetween(const MbSolid& body, const MbCartPoint3D& a, const MbCartPoint3D& b)
{
    std::vector<const MbCurveEdge*> edges;
    body.GetEdges(edges);
    for (const MbCurveEdge* edge : edges) {
        const MbCartPoint3D p = edge->GetBegVertex()->GetCartPoint();
        const MbCartPoint3D q = edge->GetEndVertex()->GetCartPoint();
        if ((p.IsSame(a) && q.IsSame(b)) || (p.IsSame(b) && q.IsSame(a)))
            return edge;
    }
    return nullptr;
}

} // namespace

TEST(EdgePieces, AnEdgeCrossedByAnotherBodysEdgeIsCutAndThePieceNearTheLineKept)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    SPtr<MbSolid> other = Box(0, 0, 0, 10, 20, 30, SimpleName(8));
    // The other box moved so its vertical edge at its origin runs through (4, 0, 30): the first
    // box's top front edge is crossed at x = 4.
    MbMatrix3D move;
    move.Move(MbVector3D(4, 0, 10));
    const MbCurveEdge* top = EdgeBetween(*box, {0, 0, 30}, {10, 0, 30});
    ASSERT_NE(top, nullptr);

    struct Case
    {
        double lineX;
        double pieceMinX, pieceMaxX;
    };
    for (const Case& c : {Case{2.0, 0.0, 4.0}, Case{7.0, 4.0, 10.0}}) {
        MbEdgePiece piece;
        ASSERT_EQ(CutEdgePiece(*box, *top, MbMatrix3D(), {{other.get(), move}},
                               MbCartPoint3D(c.lineX, -50, 30), MbVector3D(0, 1, 0), piece),
                  rt_Success);
        EXPECT_TRUE(piece.cut);
        ASSERT_TRUE(piece.curve);
        const MbCartPoint3D a = piece.curve->GetLimitPoint(1);
        const MbCartPoint3D b = piece.curve->GetLimitPoint(2);
        EXPECT_NEAR(std::min(a.x, b.x), c.pieceMinX, 1e-6) << c.lineX;
        EXPECT_NEAR(std::max(a.x, b.x), c.pieceMaxX, 1e-6) << c.lineX;
    }
}

TEST(EdgePieces, AnEdgeNothingCrossesIsNotCut)
{
    SPtr<MbSolid> box = Box(0, 0, 0, 10, 20, 30, SimpleName(7));
    const MbCurveEdge* top = EdgeBetween(*box, {0, 0, 30}, {10, 0, 30});
    MbEdgePiece piece;
    ASSERT_EQ(CutEdgePiece(*box, *top, MbMatrix3D(), {}, MbCartPoint3D(2, -50, 30),
                           MbVector3D(0, 1, 0), piece),
              rt_Success);
    EXPECT_FALSE(piece.cut) << "edges meeting at its vertices do not cut it";
    EXPECT_NEAR(piece.curve->GetLength(), 10.0, 1e-6);
    EXPECT_EQ(CutEdgePiece(*box, *top, MbMatrix3D(), {}, MbCartPoint3D(2, -50, 30),
                           MbVector3D(0, 0, 0), piece),
              rt_ParameterError);
}
