#include "workspace3d/Editor/ProjectionRotatePlace.h"

#include "draw3d/D3Draw.h"
#include "geomix/MbAxis3D.h"
#include "geomix/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

// A tool looking along -Z: screen right +X, up +Y.
class RotatePlaceTest : public ::testing::Test
{
protected:
    RotatePlaceTest() { m_tool.GetDrawData().SetView(ViewProjection(MbPlacement3D(), 1.0)); }

    // A plane facing the viewer whose X axis lies at `degrees` from the screen's left.
    static MbPlacement3D Facing(double degrees)
    {
        MbVector3D x(-1, 0, 0);
        x.Rotate(MbAxis3D(MbCartPoint3D(), MbVector3D(0, 0, 1)), degrees * Math::DEGRAD);
        MbPlacement3D place;
        place.InitXZ(MbCartPoint3D(1, 2, 3), MbVector3D(0, 0, 1), x);
        return place;
    }

    D3Draw m_tool;
};

TEST_F(RotatePlaceTest, TheTurnFollowsTheAngleTable)
{
    const double pi = std::numbers::pi;
    struct Case
    {
        double degrees;
        double turn;      // the answer
        bool endsRight;   // X ends along the screen's right
    };
    for (const Case& c : {Case{0, pi, true}, Case{30, pi, false}, Case{45, pi, false},
                          Case{90, pi / 2, true}, Case{135, pi / 2, false}, Case{-90, -pi / 2, true},
                          Case{-135, -pi / 2, false}, Case{180, 0, true}, Case{-150, 0, false}}) {
        SCOPED_TRACE(c.degrees);
        MbPlacement3D place = Facing(c.degrees);
        bool flipped = true;
        EXPECT_NEAR(SetProjectionRotatePlace(place, m_tool, flipped, false, false), c.turn, 1e-12);
        EXPECT_FALSE(flipped) << "it faces the viewer already";
        EXPECT_TRUE(place.GetAxisZ().IsSame(MbVector3D(0, 0, 1), 1e-12));
        if (c.endsRight)
            EXPECT_TRUE(place.GetAxisX().IsSame(MbVector3D(1, 0, 0), 1e-12));
        EXPECT_TRUE(place.GetOrigin().IsSame(MbCartPoint3D(1, 2, 3), 1e-12));
    }
}

TEST_F(RotatePlaceTest, PlanesFacingAwayAreFlippedAndTheColinearRuleCountsTheOtherWay)
{
    MbPlacement3D away;
    away.InitXZ(MbCartPoint3D(), MbVector3D(0, 0.2, -1), MbVector3D(1, 0, 0));
    bool flipped = false;
    SetProjectionRotatePlace(away, m_tool, flipped, false, false);
    EXPECT_TRUE(flipped);
    EXPECT_GT(away.GetAxisZ().z, 0.0);

    MbPlacement3D along = Facing(180);
    SetProjectionRotatePlace(along, m_tool, flipped, true, false);
    EXPECT_TRUE(flipped) << "colinear along the view's Z with the rule: flipped";
    MbPlacement3D against;
    against.InitXZ(MbCartPoint3D(), MbVector3D(0, 0, -1), MbVector3D(1, 0, 0));
    SetProjectionRotatePlace(against, m_tool, flipped, true, false);
    EXPECT_FALSE(flipped) << "colinear against it with the rule: kept";
}

TEST_F(RotatePlaceTest, OnATurnedViewSeededPlanesEndFacingTheViewerWithXToTheRight)
{
    MbPlacement3D viewPlace;
    viewPlace.InitXY(MbCartPoint3D(), MbVector3D(1, 0.4, -0.3), MbVector3D(-0.2, 1, 0.5));
    m_tool.GetDrawData().SetView(ViewProjection(viewPlace, 3.0));
    std::mt19937 random(13);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    int checked = 0;
    while (checked < 200) {
        MbPlacement3D place;
        place.InitXY(MbCartPoint3D(), MbVector3D(component(random), component(random), component(random)),
                     MbVector3D(component(random), component(random), component(random)));
        // Planes within 60 degrees of facing the viewer one way or the other.
        if (std::abs(place.GetAxisZ().Dot(viewPlace.GetAxisZ())) < 0.5)
            continue;
        ++checked;
        bool flipped = false;
        SetProjectionRotatePlace(place, m_tool, flipped, false, false);
        EXPECT_GT(place.GetAxisZ().Dot(viewPlace.GetAxisZ()), 0.0) << checked;
        EXPECT_GT(place.GetAxisX().Dot(viewPlace.GetAxisX()), 0.0) << checked;
    }
}

} // namespace
