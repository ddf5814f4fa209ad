#include <gtest/gtest.h>

#include <cmath>

#include "geomix/Math.h"
#include "geomix/MbAxis3D.h"
#include "geomix/solver/MateSolver.h"

namespace {

using namespace mate_solver;

MatingGeometry Plane(MbCartPoint3D origin, MbVector3D normal)
{
    return {GeomKind::plane, origin, normal};
}
MatingGeometry Axis(GeomKind kind, MbCartPoint3D origin, MbVector3D axis, double radius = 0)
{
    MatingGeometry g{kind, origin, axis};
    g.radius = radius;
    return g;
}
MatingGeometry Point(MbCartPoint3D origin)
{
    return {GeomKind::point, origin};
}

SolverMate Mate(int type, std::size_t a, MatingGeometry ga, std::size_t b, MatingGeometry gb,
                int alignment = GCM_NO_ALIGNMENT, double value = 0)
{
    SolverMate mate;
    mate.type = type;
    mate.body[0] = a;
    mate.body[1] = b;
    mate.geometry[0] = ga;
    mate.geometry[1] = gb;
    mate.alignment = alignment;
    mate.value = value;
    return mate;
}

SolverBody Fixed()
{
    return {MbPlacement3D(), false};
}
SolverBody At(double x, double y, double z)
{
    return {MbPlacement3D(MbCartPoint3D(x, y, z)), true};
}

bool Near(const MbCartPoint3D& p, double x, double y, double z, double eps = 1e-7)
{
    return std::abs(p.x - x) < eps && std::abs(p.y - y) < eps && std::abs(p.z - z) < eps;
}
bool Near(const MbVector3D& v, double x, double y, double z, double eps = 1e-7)
{
    return std::abs(v.x - x) < eps && std::abs(v.y - y) < eps && std::abs(v.z - z) < eps;
}

// A box's top face (fixed, at z 10) and another box's bottom face (its own z 0, facing down).
const MatingGeometry top = Plane({0, 0, 10}, {0, 0, 1});
const MatingGeometry bottom = Plane({0, 0, 0}, {0, 0, -1});

TEST(MateSolver, BoxesFaceToFaceStayPutInTheFreePlaneAndFollowTheAlignment)
{
    std::vector<SolverBody> bodies{Fixed(), At(3, 4, 15)};
    ASSERT_EQ(Solve(bodies, {Mate(GCM_COINCIDENT, 0, top, 1, bottom, GCM_OPPOSITE)}),
              GCM_RESULT_Moved);
    EXPECT_TRUE(Near(bodies[1].placement.GetOrigin(), 3, 4, 10)) << "no motion in the plane";
    EXPECT_TRUE(Near(bodies[1].placement.GetAxisZ(), 0, 0, 1));

    ASSERT_EQ(Solve(bodies, {Mate(GCM_COINCIDENT, 0, top, 1, bottom, GCM_OPPOSITE)}),
              GCM_RESULT_Satisfied);

    // Aligned normals: the box turns over onto the face.
    ASSERT_EQ(Solve(bodies, {Mate(GCM_COINCIDENT, 0, top, 1, bottom, GCM_ALIGNED)}),
              GCM_RESULT_Moved);
    EXPECT_TRUE(Near(bodies[1].placement.GetAxisZ(), 0, 0, -1));
    EXPECT_NEAR(bodies[1].placement.GetOrigin().z, 10, 1e-7);
}

TEST(MateSolver, ShaftGoesIntoTheHole)
{
    MbPlacement3D tilted(MbCartPoint3D(7, -2, 30));
    tilted.Rotate(MbAxis3D(MbCartPoint3D(7, -2, 30), MbVector3D(1, 1, 0)), 0.2);
    std::vector<SolverBody> bodies{Fixed(), {tilted, true}};
    const std::vector<SolverMate> mates{
        Mate(GCM_CONCENTRIC, 0, Axis(GeomKind::cylinder, {0, 0, 0}, {0, 0, 1}, 5), 1,
             Axis(GeomKind::cylinder, {0, 0, 0}, {0, 0, 1}, 5)),
        Mate(GCM_COINCIDENT, 0, top, 1, Plane({0, 0, 2}, {0, 0, -1})),
    };
    ASSERT_EQ(Solve(bodies, mates), GCM_RESULT_Moved);
    const MbPlacement3D& placed = bodies[1].placement;
    EXPECT_TRUE(Near(placed.GetAxisZ(), 0, 0, 1));
    EXPECT_TRUE(Near(placed.GetOrigin(), 0, 0, 8));
    for (const SolverMate& mate : mates)
        EXPECT_TRUE(IsSatisfied(bodies, mate));
}

TEST(MateSolver, ErrorsLeaveEveryPlacementAsItWas)
{
    struct Case
    {
        const char* what;
        std::vector<SolverBody> bodies;
        std::vector<SolverMate> mates;
        int expected;
    };
    SolverMate planarAngle =
        Mate(GCM_ANGLE, 0, Plane({0, 0, 0}, {0, 0, 1}), 1, Plane({0, 0, 0}, {1, 0, 0}));
    planarAngle.hasAxis = true;
    planarAngle.angleAxis = MbVector3D(0, 0, 1);
    const Case cases[] = {
        {"a contradicting third mate",
         {Fixed(), At(1, 2, 13)},
         {Mate(GCM_COINCIDENT, 0, top, 1, bottom), Mate(GCM_PARALLEL, 0, top, 1, bottom),
          Mate(GCM_DISTANCE, 0, top, 1, bottom, GCM_NO_ALIGNMENT, 5)},
         GCM_RESULT_Inconsistent},
        {"both sides fixed and apart",
         {Fixed(), {MbPlacement3D(MbCartPoint3D(0, 0, 15)), false}},
         {Mate(GCM_COINCIDENT, 0, top, 1, bottom)},
         GCM_RESULT_ViolatedImmovable},
        {"a point parallel to a plane",
         {Fixed(), At(0, 0, 1)},
         {Mate(GCM_PARALLEL, 0, Point({0, 0, 0}), 1, top)},
         GCM_RESULT_Incompatible},
        {"a body that is not there",
         {Fixed()},
         {Mate(GCM_COINCIDENT, 0, top, 3, bottom)},
         GCM_RESULT_Incompatible},
        {"a symmetry mate", {Fixed(), At(0, 0, 1)}, {Mate(11, 0, top, 1, bottom)},
         GCM_RESULT_Unsupported},
        {"a planar angle about an axis lying in a plane",
         {Fixed(), At(0, 0, 1)},
         {planarAngle},
         GCM_RESULT_PlanarAngleAxis},
    };
    for (const Case& c : cases) {
        std::vector<SolverBody> bodies = c.bodies;
        std::vector<std::size_t> failed;
        EXPECT_EQ(Solve(bodies, c.mates, &failed), c.expected) << c.what;
        EXPECT_FALSE(failed.empty()) << c.what;
        for (std::size_t b = 0; b < bodies.size(); ++b)
            EXPECT_TRUE(bodies[b].placement == c.bodies[b].placement) << c.what;
    }
}

TEST(MateSolver, RedundantConsistentMatesSolve)
{
    std::vector<SolverBody> bodies{Fixed(), At(1, 2, 13)};
    const std::vector<SolverMate> mates{Mate(GCM_COINCIDENT, 0, top, 1, bottom),
                                        Mate(GCM_COINCIDENT, 0, top, 1, bottom),
                                        Mate(GCM_PARALLEL, 0, top, 1, bottom)};
    ASSERT_EQ(Solve(bodies, mates), GCM_RESULT_Moved);
    EXPECT_TRUE(Near(bodies[1].placement.GetOrigin(), 1, 2, 10));
}

TEST(MateSolver, DistanceAngleAndInterval)
{
    const MatingGeometry side = Plane({0, 0, 0}, {1, 0, 0});
    {
        std::vector<SolverBody> bodies{Fixed(), At(0, 0, 20)};
        ASSERT_EQ(Solve(bodies, {Mate(GCM_DISTANCE, 0, top, 1, bottom, GCM_OPPOSITE, 4)}),
                  GCM_RESULT_Moved);
        EXPECT_NEAR(bodies[1].placement.GetOrigin().z, 14, 1e-7) << "the side it started on";
    }
    {
        std::vector<SolverBody> bodies{Fixed(), At(0, 0, 0)};
        ASSERT_EQ(Solve(bodies, {Mate(GCM_ANGLE, 0, side, 1, side, GCM_NO_ALIGNMENT,
                                      30 * M_PI / 180)}),
                  GCM_RESULT_Moved);
        EXPECT_NEAR(bodies[1].placement.GetAxisX().x, std::cos(30 * M_PI / 180), 1e-7);
    }
    SolverMate range = Mate(GCM_DISTANCE, 0, Point({0, 0, 0}), 1, Point({0, 0, 0}));
    range.interval = true;
    range.minValue = 2;
    range.maxValue = 5;
    {
        std::vector<SolverBody> bodies{Fixed(), At(8, 0, 0)};
        ASSERT_EQ(Solve(bodies, {range}), GCM_RESULT_Moved);
        const MbCartPoint3D& at = bodies[1].placement.GetOrigin();
        EXPECT_TRUE(at.x <= 5 && at.x > 5 - 1e-5 && at.y == 0 && at.z == 0)
            << "at the nearest bound or just inside: " << at.x;
    }
    {
        std::vector<SolverBody> bodies{Fixed(), At(3, 0, 0)};
        EXPECT_EQ(Solve(bodies, {range}), GCM_RESULT_Satisfied) << "inside the interval";
    }
}

TEST(MateSolver, AFourBarLoopCloses)
{
    // Ground pins at x 0 and 4; crank 1, coupler 4, rocker 3 long, links lying in z 0. Each link
    // is a body whose own x axis runs from its first pin to its second.
    const MbVector3D z(0, 0, 1);
    const auto pin = [&](double x) { return Axis(GeomKind::line, {x, 0, 0}, z); };
    const MatingGeometry floor = Plane({0, 0, 0}, z);
    std::vector<SolverBody> bodies{Fixed(), At(0, 0.3, 0), At(1.2, 0.5, 0), At(4.1, 0, 0)};
    bodies[2].placement.Rotate(MbAxis3D(MbCartPoint3D(1.2, 0.5, 0), z), 0.4);
    bodies[3].placement.Rotate(MbAxis3D(MbCartPoint3D(4.1, 0, 0), z), 1.6);
    const std::vector<SolverMate> mates{
        Mate(GCM_CONCENTRIC, 0, pin(0), 1, pin(0)), Mate(GCM_CONCENTRIC, 1, pin(1), 2, pin(0)),
        Mate(GCM_CONCENTRIC, 2, pin(4), 3, pin(3)), Mate(GCM_CONCENTRIC, 3, pin(0), 0, pin(4)),
        Mate(GCM_COINCIDENT, 0, floor, 1, floor),   Mate(GCM_COINCIDENT, 0, floor, 2, floor),
        Mate(GCM_COINCIDENT, 0, floor, 3, floor),
    };
    ASSERT_EQ(Solve(bodies, mates), GCM_RESULT_Moved);
    for (const SolverMate& mate : mates)
        EXPECT_TRUE(IsSatisfied(bodies, mate));
}

TEST(MateSolver, CompatibilityIsOneTableInEitherOrder)
{
    EXPECT_TRUE(IsCompatible(GCM_TANGENT, GeomKind::plane, GeomKind::cylinder));
    EXPECT_TRUE(IsCompatible(GCM_TANGENT, GeomKind::cylinder, GeomKind::plane));
    EXPECT_FALSE(IsCompatible(GCM_TANGENT, GeomKind::point, GeomKind::plane));
    EXPECT_TRUE(IsCompatible(GCM_GEAR, GeomKind::cylinder, GeomKind::cone));
    EXPECT_FALSE(IsCompatible(GCM_GEAR, GeomKind::plane, GeomKind::cone));
    EXPECT_FALSE(IsCompatible(14, GeomKind::plane, GeomKind::plane));
}

} // namespace
