#include "geomix/MbAxis3D.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbCube.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbPlacement3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double tol = 1e-12;

void ExpectNear(const MbCartPoint3D& actual, const MbCartPoint3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

void ExpectNear(const MbVector3D& actual, const MbVector3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(MbMatrix3D, RotationAboutAnOffsetAxisFollowsTheRightHandRule)
{
    MbMatrix3D m;
    m.Rotate(MbAxis3D({1, 0, 0}, MbVector3D(0, 0, 1)), std::numbers::pi / 2);
    ExpectNear(m.Apply(MbCartPoint3D(2, 0, 5)), {1, 1, 5});
    ExpectNear(m.Apply(MbVector3D(1, 0, 0)), {0, 1, 0});
    EXPECT_EQ(m.GetFlag(), MB_TRANSLATION | MB_TRANSFORM);
}

TEST(MbMatrix3D, InitAppliesFirstThenSecond)
{
    MbMatrix3D move;
    move.Move({1, 0, 0});
    MbMatrix3D turn;
    turn.Rotate(MbAxis3D({0, 0, 0}, MbVector3D(0, 0, 1)), std::numbers::pi / 2);
    MbMatrix3D both;
    both.Init(move, turn);
    ExpectNear(both.Apply(MbCartPoint3D(0, 0, 0)), {0, 1, 0});
    both.Init(turn, move);
    ExpectNear(both.Apply(MbCartPoint3D(0, 0, 0)), {1, 0, 0});
}

TEST(MbMatrix3D, DivInvertsAndRefusesSingular)
{
    MbMatrix3D m;
    m.Rotate(MbAxis3D({1, 2, 3}, MbVector3D(1, 1, 0)), 0.7).Scale(2.5).Move({4, -1, 2});
    MbMatrix3D inverse;
    ASSERT_TRUE(m.Div(inverse));
    MbMatrix3D product;
    product.Init(m, inverse);
    EXPECT_TRUE(product.IsSingleEps(1e-12));

    const MbMatrix3D flat({1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {});
    MbMatrix3D untouched;
    untouched.Move({9, 9, 9});
    EXPECT_FALSE(flat.Div(untouched));
    ExpectNear(untouched.GetOrigin(), {9, 9, 9});
}

TEST(MbMatrix3D, FlagsTellMirrorAndScaling)
{
    MbMatrix3D mirror;
    mirror.Symmetry({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    ExpectNear(mirror.Apply(MbCartPoint3D(3, 4, 3)), {3, 4, -1});
    EXPECT_TRUE(mirror.GetFlag() & MB_LEFT);

    MbMatrix3D uniform;
    uniform.Scale(3);
    EXPECT_EQ(uniform.GetFlag(), MB_TRANSFORM | MB_SCALING | MB_UNIFORM);
    const MbMatrix3D skew({1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {});
    EXPECT_TRUE(skew.GetFlag() & MB_AFFINE);
    EXPECT_FALSE(skew.GetFlag() & MB_UNIFORM);
    EXPECT_TRUE(MbMatrix3D::identity.IsSingle());
}

TEST(MbPlacement3D, MatricesIntoAndFromAreInverse)
{
    MbPlacement3D place({1, 2, 3}, MbVector3D(1, 1, 1));
    const MbCartPoint3D p(5, -2, 7);
    MbCartPoint3D q = p;
    q.Transform(place.GetMatrixInto()).Transform(place.GetMatrixFrom());
    ExpectNear(q, p);
    ExpectNear(place.GetAxisX().Cross(place.GetAxisY()), place.GetAxisZ());
    EXPECT_EQ(place.GetFlag() & (MB_LEFT | MB_SCALING | MB_AFFINE), 0);
}

TEST(MbPlacement3D, ProjectionsGiveLocalCoordinates)
{
    MbPlacement3D place;
    place.InitXZ({0, 0, 10}, {0, 0, 1}, {0, 1, 0}); // X along global Y
    double u = 0, v = 0;
    place.PointProjection({2, 3, 50}, u, v);
    EXPECT_NEAR(u, 3, tol);
    EXPECT_NEAR(v, -2, tol);
    ASSERT_TRUE(place.DirectPointProjection({0, 0, 0}, {1, 0, 1}, u, v));
    EXPECT_NEAR(u, 0, tol);
    EXPECT_NEAR(v, -10, tol);
    EXPECT_FALSE(place.DirectPointProjection({0, 0, 0}, {1, 0, 0}, u, v));
}

TEST(MbPlacement3D, ThreePointInitAndNormalizeKeepHandedness)
{
    MbPlacement3D left;
    left.Init({0, 0, 0}, {2, 0, 0}, {1, 5, 0}, true);
    EXPECT_TRUE(left.IsLeft());
    ExpectNear(left.GetAxisY(), {0, 1, 0});

    MbPlacement3D scaled = left;
    MbMatrix3D grow;
    grow.Scale(2);
    scaled.Transform(grow);
    EXPECT_TRUE(scaled.GetFlag() & MB_UNIFORM);
    ASSERT_TRUE(scaled.Normalize());
    EXPECT_TRUE(scaled.IsLeft());
    EXPECT_FALSE(scaled.GetFlag() & MB_SCALING);

    MbPlacement3D unchanged = left;
    unchanged.Init({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, false);
    EXPECT_EQ(unchanged, left);
}

TEST(MbCube, EmptyIncludeIntersectAndTransform)
{
    MbCube box;
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_FALSE(box.Intersect(box));
    box.Include(MbCartPoint3D(1, 1, 1));
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_TRUE(box.Intersect(box));
    box.Include(MbCube({-1, 0, 0}, {0, 2, 3}));
    ExpectNear(box.GetVertex(0), {-1, 0, 0});
    ExpectNear(box.GetVertex(6), {1, 2, 3});

    const MbCube apart({1.5, 0, 0}, {2, 1, 1});
    EXPECT_FALSE(box.Intersect(apart));
    EXPECT_TRUE(box.Intersect(apart, 0.5));

    MbMatrix3D turn;
    turn.Rotate(MbAxis3D({0, 0, 0}, MbVector3D(0, 0, 1)), std::numbers::pi / 4);
    MbCube unit({0, 0, 0}, {1, 1, 1});
    unit.Transform(turn);
    EXPECT_NEAR(unit.GetMin().x, -std::sqrt(0.5), tol);
    EXPECT_NEAR(unit.GetMax().y, std::sqrt(2.0), tol);
}

TEST(MbVector3D, AnglesAndParallelism)
{
    const MbVector3D x(1, 0, 0);
    EXPECT_NEAR(x.Angle({0, 5, 0}), std::numbers::pi / 2, tol);
    EXPECT_TRUE(x.Colinear({-3, 1e-9, 0}));
    EXPECT_FALSE(x.Colinear({1, 1e-6, 0}));
    EXPECT_TRUE(x.Orthogonal({0, 0, 2}));
    MbVector3D tiny(1e-9, 0, 0);
    EXPECT_FALSE(tiny.Normalize());
    EXPECT_EQ(tiny, MbVector3D(1e-9, 0, 0));
}

TEST(MbAxis3D, ProjectionAndDistance)
{
    const MbAxis3D axis({1, 1, 0}, MbVector3D(0, 0, 2));
    EXPECT_NEAR(axis.PointProjection({4, 5, 6}), 6, tol);
    EXPECT_NEAR(axis.DistanceToPoint({4, 5, 6}), 5, tol);
    const MbAxis3D none({0, 0, 0}, MbVector3D());
    ExpectNear(none.GetAxisZ(), {0, 0, 1});
}

TEST(MbVector, DirectionAngleIsCounterClockwiseFromX)
{
    EXPECT_NEAR(MbVector(0, -1).DirectionAngle(), 1.5 * std::numbers::pi, tol);
    EXPECT_EQ((MbCartPoint(1, 1) - MbCartPoint(0, 0)).DirectionAngle(), std::numbers::pi / 4);
    EXPECT_EQ(MbVector(1, -1e-300).DirectionAngle(), 0.0);
}

} // namespace
