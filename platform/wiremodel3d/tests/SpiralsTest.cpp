#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbFace.h"
#include "geomix/curves/MbConeSpiral.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"
#include "wiremodel3d/Curves/SpiralKind.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "wiremodel3d/Points/PointKind.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

class SpiralsTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddSpiral(bool cylindric, const std::function<void(ParamRecord&)>& set)
    {
        SPtr<PartObject> spiral = model::curve::CreateSpiral(Names(), cylindric);
        ParamRecord record = spiral->GetRecord();
        set(record);
        spiral->SetRecord(record);
        Add(spiral);
        return spiral;
    }
    static const MbConeSpiral* SpiralOf(PartObject& object)
    {
        return dynamic_cast<const MbConeSpiral*>(object.GetResult().geometry.get());
    }
};

constexpr double pi = std::numbers::pi;

TEST_F(SpiralsTest, HelixLengthAndPitchByEachBuildMode)
{
    // n turns of radius r and pitch p: length n sqrt((2 pi r)^2 + p^2), whatever the mode.
    const double n = 3.5, r = 7.0, p = 4.0;
    const struct
    {
        std::int64_t mode;
        double turns, step, height;
    } modes[] = {{0, n, p, 0.0}, {1, 0.0, p, n * p}, {2, n, 0.0, n * p}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        const SPtr<PartObject> helix = AddSpiral(true, [&](ParamRecord& record) {
            record.Set("buildMode", m.mode);
            record.Set("turns", m.turns);
            record.Set("step", m.step);
            record.Set("height", m.height);
            record.Set("diameter1", 2.0 * r);
            record.Set("placement", MbPlacement3D({1, 2, 3}));
        });
        ASSERT_EQ(helix->GetObjectError(), builderr::None);
        const MbConeSpiral* spiral = SpiralOf(*helix);
        ASSERT_NE(spiral, nullptr);
        EXPECT_NEAR(spiral->GetLength(), n * std::hypot(2.0 * pi * r, p), 1e-9);
        MbCartPoint3D oneTurn;
        spiral->PointOn(2.0 * pi, oneTurn);
        EXPECT_LT(oneTurn.DistanceToPoint({1 + r, 2, 3 + p}), 1e-12);
        EXPECT_LT(spiral->GetLimitPoint(2).DistanceToPoint(
                      {1 + r * std::cos(2 * pi * n), 2 + r * std::sin(2 * pi * n), 3 + n * p}),
                  1e-9);
    }
    EXPECT_EQ(AddSpiral(true, [](ParamRecord&) {})->GetObjType(), model::curve::cylindricType);
}

TEST_F(SpiralsTest, ConicSpiralWidensToItsSecondDiameter)
{
    const SPtr<PartObject> conic = AddSpiral(false, [](ParamRecord& record) {
        record.Set("diameter1", 10.0);
        record.Set("diameter2", 30.0);
        record.Set("winding", true);
    });
    ASSERT_EQ(conic->GetObjectError(), builderr::None);
    EXPECT_EQ(conic->GetObjType(), model::curve::conicType);
    const MbConeSpiral* spiral = SpiralOf(*conic);
    EXPECT_NEAR(spiral->GetRadius(spiral->GetTMax()), 15.0, 1e-12);
    // The length against a fine sum of chords.
    double chords = 0.0;
    MbCartPoint3D last = spiral->GetLimitPoint(1);
    for (int i = 1; i <= 200000; ++i) {
        MbCartPoint3D next;
        spiral->PointOn(spiral->GetTMax() * i / 200000.0, next);
        chords += next.DistanceToPoint(last);
        last = next;
    }
    EXPECT_NEAR(spiral->GetLength(), chords, 1e-6);
    MbCartPoint3D quarter;
    spiral->PointOn(0.5 * pi, quarter);
    EXPECT_LT(quarter.y, 0.0); // clockwise about the axis

    // By the taper angle: 45 degrees over a height of 50 widens the radius by 50.
    const SPtr<PartObject> tapered = AddSpiral(false, [](ParamRecord& record) {
        record.Set("diameter1", 10.0);
        record.Set("diameter2Type", std::int64_t{2});
        record.Set("taperAngle", 45.0);
    });
    ASSERT_EQ(tapered->GetObjectError(), builderr::None);
    EXPECT_NEAR(SpiralOf(*tapered)->GetRadius(SpiralOf(*tapered)->GetTMax()), 55.0, 1e-9);
}

// A height by object: up to where the axis meets a plane or passes a point, an offset beyond it
// or short of it.
TEST_F(SpiralsTest, HeightUpToAnObject)
{
    const SPtr<PartObject> top = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(30, 4, 40)));
    Add(top);
    const ObjectRef xy = RefTo(Top().GetDefaultObject(0));
    const struct
    {
        const char* what;
        ObjectRef object;
        MbPlacement3D place;
        bool from;
        double height;
    } cases[] = {
        {"a point, beyond it", RefTo(*top), MbPlacement3D(), true, 45.0},
        {"a point, short of it", RefTo(*top), MbPlacement3D(), false, 35.0},
        // From (0, 0, -20) up to the XY plane.
        {"a plane", xy, MbPlacement3D({0, 0, -20}), false, 15.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> helix = AddSpiral(true, [&](ParamRecord& record) {
            record.Set("buildMode", std::int64_t{2});
            record.Set("turns", 3.0);
            record.Set("heightType", std::int64_t{1});
            record.Set("heightObject", c.object);
            record.Set("heightOffset", 5.0);
            record.Set("heightFromObject", c.from);
            record.Set("placement", c.place);
        });
        ASSERT_EQ(helix->GetObjectError(), builderr::None);
        const MbConeSpiral* spiral = SpiralOf(*helix);
        EXPECT_NEAR(spiral->GetStep() * spiral->GetTurns(), c.height, 1e-9);
        EXPECT_NEAR(spiral->GetLimitPoint(2).z - c.place.GetOrigin().z, c.height, 1e-9);
    }
}

// Wound about a crook curve: about a straight one it is the helix; about an arc it keeps its
// radius from the arc all along and ends its length along it.
TEST_F(SpiralsTest, SpiralAlongACrookCurve)
{
    const auto along = [&](PartObject& crook) {
        return AddSpiral(true, [&](ParamRecord& record) {
            record.Set("buildMode", std::int64_t{2});
            record.Set("turns", 3.0);
            record.Set("heightType", std::int64_t{2});
            record.Set("crookObject", RefTo(crook));
            record.Set("tolerance", 1e-5);
        });
    };
    std::vector<CPoint3DParamCoord> ends = {CPoint3DParamCoord(MbCartPoint3D(0, 0, 0)),
                                            CPoint3DParamCoord(MbCartPoint3D(0, 0, 30))};
    const SPtr<PartObject> line =
        model::curve::Create(model::curve::segmentKind, Names(), {&ends[0], &ends[1]});
    Add(line);
    const SPtr<PartObject> straight = along(*line);
    ASSERT_EQ(straight->GetObjectError(), builderr::None);
    const auto* helix = dynamic_cast<const MbCurve3D*>(straight->GetResult().geometry.get());
    ASSERT_NE(helix, nullptr);
    for (int i = 0; i <= 60; ++i) {
        const double t = 6.0 * pi * i / 60.0;
        MbCartPoint3D p;
        helix->PointOn(t, p);
        EXPECT_LT(p.DistanceToPoint({10 * std::cos(t), 10 * std::sin(t), 10 * t / (2 * pi)}), 1e-5);
    }

    // A quarter circle of radius 50 in the XZ plane, from the origin up and over.
    std::vector<CPoint3DParamCoord> bend = {
        CPoint3DParamCoord(MbCartPoint3D(0, 0, 0)),
        CPoint3DParamCoord(MbCartPoint3D(50 - 50 * std::sqrt(0.5), 0, 50 * std::sqrt(0.5))),
        CPoint3DParamCoord(MbCartPoint3D(50, 0, 50))};
    const SPtr<PartObject> arc =
        model::curve::Create(model::curve::arcKind, Names(), {&bend[0], &bend[1], &bend[2]});
    Add(arc);
    const SPtr<PartObject> curved = along(*arc);
    ASSERT_EQ(curved->GetObjectError(), builderr::None);
    const auto* wound = dynamic_cast<const MbCurve3D*>(curved->GetResult().geometry.get());
    const SPtr<const MbCurve3D> spine =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(arc.get()))->GetCurve();
    for (int i = 0; i <= 60; ++i) {
        MbCartPoint3D p, q;
        wound->PointOn(wound->GetTMin() + (wound->GetTMax() - wound->GetTMin()) * i / 60.0, p);
        spine->PointOn(model::datum::NearestParam(*spine, p), q);
        EXPECT_NEAR(p.DistanceToPoint(q), 10.0, 1e-4) << i;
    }
    // Three whole turns end on the start's side, at the arc's end: across the arc from (50, 0,
    // 50) in the frame carried from X, which the arc turns into -Z.
    EXPECT_LT(wound->GetLimitPoint(2).DistanceToPoint({50, 0, 40}), 1e-3);
}

// Diameters taken from objects: an arc's, a cylinder face's.
TEST_F(SpiralsTest, DiametersFromObjects)
{
    std::vector<CPoint3DParamCoord> at = {CPoint3DParamCoord(MbCartPoint3D(4, 0, 0)),
                                          CPoint3DParamCoord(MbCartPoint3D(0, 4, 0)),
                                          CPoint3DParamCoord(MbCartPoint3D(-4, 0, 0))};
    const SPtr<PartObject> arc =
        model::curve::Create(model::curve::arcKind, Names(), {&at[0], &at[1], &at[2]});
    Add(arc);
    AddBody(testkit::CylinderBody, 65);
    const ObjectRef wall = BodyItem<MbFace>(
        [](const MbFace& f) { return !f.GetSurface().IsPlanar(); });
    const SPtr<PartObject> conic = AddSpiral(false, [&](ParamRecord& record) {
        record.Set("diameter1Object", RefTo(*arc));
        record.Set("diameter2Object", wall);
    });
    ASSERT_EQ(conic->GetObjectError(), builderr::None);
    const MbConeSpiral* spiral = SpiralOf(*conic);
    EXPECT_NEAR(spiral->GetRadius(0.0), 4.0, 1e-9);
    EXPECT_NEAR(spiral->GetRadius(spiral->GetTMax()), 3.0, 1e-9);

    const SPtr<PartObject> flat = AddSpiral(true, [&](ParamRecord& record) {
        record.Set("diameter1Object", RefTo(Top().GetDefaultObject(0)));
    });
    EXPECT_EQ(flat->GetObjectError(), builderr::NotSupported); // a plane has no diameter
}

// OCCT works on the spiral's B-spline: at the spiral's own parameters within its tolerance, so a
// helix projects onto its base plane as its circle.
TEST_F(SpiralsTest, SpiralsProjectThroughTheirBSpline)
{
    const SPtr<PartObject> conic = AddSpiral(false, [](ParamRecord& record) {
        record.Set("diameter1", 10.0);
        record.Set("diameter2", 30.0);
        record.Set("turns", 4.0);
    });
    const MbConeSpiral* spiral = SpiralOf(*conic);
    ASSERT_NE(spiral, nullptr);
    const SPtr<const MbNurbs3D> approximation = spiral->GetApproximation();
    ASSERT_NE(approximation, nullptr);
    ASSERT_EQ(approximation->GetTMax(), spiral->GetTMax());
    for (int i = 0; i <= 10000; ++i) {
        const double t = spiral->GetTMax() * i / 10000.0;
        MbCartPoint3D exact, near;
        spiral->PointOn(t, exact);
        approximation->PointOn(t, near);
        ASSERT_LT(exact.DistanceToPoint(near), MbConeSpiral::approxTolerance) << t;
    }

    const SPtr<PartObject> helix = AddSpiral(true, [](ParamRecord& record) {
        record.Set("diameter1", 14.0);
        record.Set("placement", MbPlacement3D({1, 2, 3}));
    });
    ParamRecord record;
    record.Set("ref0", ObjectRef{helix->GetId(), helix->GetObjType(), {}});
    record.Set("ref1", RefTo(Top().GetDefaultObject(0)));
    const SPtr<PartObject> projection =
        model::builder::impl::PartObjectRegistrar::Get().Create(2249, Names(), &record);
    Add(projection);
    ASSERT_EQ(projection->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> flat =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(projection.get()))->GetCurve();
    for (int i = 0; i <= 200; ++i) {
        MbCartPoint3D p;
        flat->PointOn(flat->GetTMin() + (flat->GetTMax() - flat->GetTMin()) * i / 200.0, p);
        EXPECT_NEAR(p.z, 0.0, 1e-9);
        EXPECT_NEAR(std::hypot(p.x - 1.0, p.y - 2.0), 7.0, 1e-6);
    }
}

TEST_F(SpiralsTest, HostileSpiralsNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* what;
        std::function<void(ParamRecord&)> set;
        unsigned code;
    } cases[] = {
        {"NaN turns", [&](ParamRecord& r) { r.Set("turns", nan); }, builderr::NotFinite},
        {"infinite step", [&](ParamRecord& r) { r.Set("step", inf); }, builderr::NotFinite},
        {"no turns", [](ParamRecord& r) { r.Set("turns", 0.0); }, builderr::BadSize},
        {"step 0 by step and height",
         [](ParamRecord& r) {
             r.Set("buildMode", std::int64_t{1});
             r.Set("step", 0.0);
         },
         builderr::BadSize},
        {"diameter 0", [](ParamRecord& r) { r.Set("diameter1", 0.0); }, builderr::BadSize},
        {"a million turns of a kilometre", [](ParamRecord& r) {
             r.Set("turns", 1e6);
             r.Set("step", 1e6);
         },
         builderr::BadSize},
        {"height up to no object", [](ParamRecord& r) {
             r.Set("buildMode", std::int64_t{2});
             r.Set("heightType", std::int64_t{1});
         },
         builderr::NotDefined},
        {"height along no crook curve", [](ParamRecord& r) {
             r.Set("buildMode", std::int64_t{2});
             r.Set("heightType", std::int64_t{2});
         },
         builderr::NotDefined},
        {"no build mode", [](ParamRecord& r) { r.Remove("buildMode"); }, builderr::BadRecord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spiral = AddSpiral(true, c.set);
        EXPECT_EQ(spiral->GetObjectError(), c.code);
        EXPECT_EQ(spiral->GetResult().geometry, nullptr);
    }
}

} // namespace
