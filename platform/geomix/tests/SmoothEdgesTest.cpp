#include "ProfileShapes.h"

#include "geomix/Math.h"
#include "geomix/operations/ElementarySolid.h"
#include "geomix/operations/ExtrusionSolid.h"
#include "geomix/operations/SheetSolid.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/topology/SmoothEdges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace {

using namespace geomix::test;
using std::numbers::pi;

SPtr<const MbCurve3D> Line(double x0, double y0, double x1, double y1)
{
    return SPtr<const MbCurve3D>(new MbLineSegment3D({x0, y0, 0}, {x1, y1, 0}));
}

SPtr<const MbCurve3D> Arc(double x, double y, double radius, double t1, double t2)
{
    return SPtr<const MbCurve3D>(
        new MbArc3D(MbPlacement3D(MbCartPoint3D(x, y, 0)), radius, t1, t2));
}

// A slot 10 long and 10 wide with round ends: its flat sides (segments 1, 3) run into its round
// ends (2, 4) without a corner.
SPtr<MbContour3D> Slot()
{
    SPtr<MbContour3D> slot(new MbContour3D);
    slot->AddSegment(Line(0, 0, 10, 0));
    slot->AddSegment(Arc(10, 5, 5, -pi / 2, pi / 2));
    slot->AddSegment(Line(10, 10, 0, 10));
    slot->AddSegment(Arc(0, 5, 5, pi / 2, 3 * pi / 2));
    return slot;
}

// A 10 x 10 square whose right side bulges out as an arc from (10, 0) to (10, 10) that leaves
// the bottom side and meets the top side turned by `kink` radians (0: tangent).
SPtr<MbContour3D> Bulge(double kink)
{
    const double shift = 5 * std::tan(kink); // of the arc's centre left of x = 10
    const double radius = std::hypot(shift, 5);
    SPtr<MbContour3D> bulge(new MbContour3D);
    bulge->AddSegment(Line(0, 0, 10, 0));
    bulge->AddSegment(Arc(10 - shift, 5, radius, std::atan2(-5, shift), std::atan2(5, shift)));
    bulge->AddSegment(Line(10, 10, 0, 10));
    bulge->AddSegment(Line(0, 10, 0, 0));
    return bulge;
}

SPtr<MbSolid> Extruded(SPtr<MbContour3D> contour)
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, std::move(contour), 1);
    SPtr<MbSolid> body;
    EXPECT_EQ(ExtrusionSolid(profile, MbVector3D(0, 0, 1), 4, 0, MbSNameMaker(7), body),
              rt_Success);
    return body;
}

SPtr<MbSolid> Elementary(const MbElementarySolidParams& params)
{
    SPtr<MbSolid> body;
    EXPECT_EQ(ElementarySolid(params, body), rt_Success);
    return body;
}

SPtr<MbSolid> Sheet()
{
    MbPlanarProfile profile{MbPlacement3D()};
    AddContour(profile, Slot(), 1);
    SPtr<MbSolid> sheet;
    EXPECT_EQ(SheetSolid(profile, MbSNameMaker(5), sheet), rt_Success);
    return sheet;
}

std::vector<const MbCurveEdge*> SmoothEdgesOf(const MbSolid& body)
{
    std::vector<const MbCurveEdge*> edges{nullptr}; // filled anew, not appended to
    EXPECT_TRUE(GetSmoothEdges(body, edges));
    return edges;
}

struct BodyCase
{
    const char* name;
    SPtr<MbSolid> (*make)();
    std::size_t smooth;
};

void PrintTo(const BodyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmoothEdgesOfBody : public testing::TestWithParam<BodyCase>
{
};

TEST_P(SmoothEdgesOfBody, AreTheEdgesBetweenTangentFaces)
{
    const SPtr<MbSolid> body = GetParam().make();
    ASSERT_TRUE(body);
    EXPECT_EQ(SmoothEdgesOf(*body).size(), GetParam().smooth);
}

// A bulge meets its sides smoothly unless it turns away from them by more than the angle
// tolerance. A sheet's border has no second face to be tangent to.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SmoothEdgesOfBody,
    testing::Values(BodyCase{"box",
                             [] {
                                 return Elementary(MbElementarySolidParams::Box(
                                     MbPlacement3D(), 10, 20, 30, MbSNameMaker(1)));
                             },
                             0},
                    BodyCase{"cylinder, its seam",
                             [] {
                                 return Elementary(MbElementarySolidParams::Cylinder(
                                     MbPlacement3D(), 3, 7, MbSNameMaker(1)));
                             },
                             1},
                    BodyCase{"slot", [] { return Extruded(Slot()); }, 4},
                    BodyCase{"tangent bulge", [] { return Extruded(Bulge(0)); }, 2},
                    BodyCase{"kinked bulge", [] { return Extruded(Bulge(1e-3)); }, 0},
                    BodyCase{"bulge kinked by twice the angle tolerance",
                             [] { return Extruded(Bulge(2 * Math::AngleEps)); }, 0},
                    BodyCase{"bulge kinked within the angle tolerance",
                             [] { return Extruded(Bulge(Math::AngleEps / 10)); }, 2},
                    BodyCase{"sheet", Sheet, 0}));

TEST(SmoothEdges, OfASlotAreWhereItsFlatSidesRunIntoItsRoundEnds)
{
    const SPtr<MbSolid> slot = Extruded(Slot());
    const MbNameMaker names(7);
    std::vector<MbName> expected;
    for (const auto& [flat, round] : {std::pair{1, 2}, {3, 2}, {3, 4}, {1, 4}}) {
        const MbName a = names.MakeFaceName(flat, MbItemRole::lateralFace);
        const MbName b = names.MakeFaceName(round, MbItemRole::lateralFace);
        expected.push_back(MbNameMaker::MakeEdgeName(a, &b));
    }

    std::vector<MbName> found;
    for (const MbCurveEdge* edge : SmoothEdgesOf(*slot)) {
        found.push_back(edge->GetName());
        const MbFace* plus = edge->GetFacePlus();
        const MbFace* minus = edge->GetFaceMinus();
        EXPECT_NE(plus->GetSurface().IsPlanar(), minus->GetSurface().IsPlanar());
    }
    const auto byName = [](const MbName& x, const MbName& y) {
        return MbNameMaker::NameLess(x, y);
    };
    std::sort(expected.begin(), expected.end(), byName);
    std::sort(found.begin(), found.end(), byName);
    EXPECT_EQ(found, expected);
}

TEST(SmoothEdges, OfACylinderIsTheSeamOfItsWall)
{
    const SPtr<MbSolid> cylinder =
        Elementary(MbElementarySolidParams::Cylinder(MbPlacement3D(), 3, 7, MbSNameMaker(1)));
    const std::vector<const MbCurveEdge*> smooth = SmoothEdgesOf(*cylinder);
    ASSERT_EQ(smooth.size(), 1u);
    EXPECT_TRUE(smooth[0]->IsSeam());
    EXPECT_NE(dynamic_cast<const MbCylinderSurface*>(&smooth[0]->GetFacePlus()->GetSurface()),
              nullptr);
}

} // namespace
