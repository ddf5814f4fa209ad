#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Points/PointParamKinds.h"
#include "wiremodel3d/Points/PointKind.h"
#include "geomix/MbPointFrame.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/surfaces/MbConeSurface.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/topology/MbFace.h"
#include "partmodel3d/IfAnyCurve.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/PartDump.h"
#include "wiremodel3d/Curves/CurveLaws.h"
#include "wiremodel3d/Curves/CurveRefs.h"
#include "wiremodel3d/Curves/CurveSupports.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"
#include "wiremodel3d/Curves/UnhistoriedCurveKind.h"
#include "wiremodel3d/Curves/WireFrameKinds.h"
#include "wiremodel3d/Curves/WrapKinds.h"
#include "geomix/curves/MbWireFrame.h"
#include "geomix/mesh/MbMesh.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

class CurvesTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddCurve(unsigned kind, std::vector<MbCartPoint3D> at, bool closed = false)
    {
        std::vector<CPoint3DParamCoord> params(at.begin(), at.end());
        std::vector<const CPoint3DParamBase*> points;
        for (const CPoint3DParamCoord& p : params)
            points.push_back(&p);
        SPtr<PartObject> curve = model::curve::Create(kind, Names(), points);
        if (closed) {
            ParamRecord record = curve->GetRecord();
            record.Set("closed", true);
            curve->SetRecord(record);
        }
        Add(curve);
        return curve;
    }
    static SPtr<const MbCurve3D> CurveOf(PartObject& object)
    {
        return QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&object))->GetCurve();
    }
    SPtr<PartObject> AddContour(RefList curves)
    {
        ParamRecord record;
        record.Set("curves", std::move(curves));
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2234, Names(), &record);
        Add(object);
        return object;
    }
    // A segment or arc by supports of the kind, its points first, then the rest of the record.
    SPtr<PartObject> Supported(unsigned kind, std::int64_t supports,
                               std::vector<MbCartPoint3D> points,
                               const std::function<void(ParamRecord&)>& more)
    {
        std::vector<CPoint3DParamCoord> params(points.begin(), points.end());
        std::vector<const CPoint3DParamBase*> list;
        for (const CPoint3DParamCoord& p : params)
            list.push_back(&p);
        SPtr<PartObject> curve = model::curve::Create(kind, Names(), list);
        ParamRecord record = curve->GetRecord();
        record.Set("supportsKind", supports);
        more(record);
        curve->SetRecord(record);
        Add(curve);
        return curve;
    }
    // The curve wrapped onto the face (or unwrapped from it) through the XY plane.
    SPtr<PartObject> Wrap(unsigned kind, PartObject& curve, const ObjectRef& face,
                          double tolerance)
    {
        ParamRecord record;
        record.Set("ref0", RefTo(curve));
        record.Set("ref1", face);
        record.Set("ref2", RefTo(Top().GetDefaultObject(0)));
        record.Set("tolerance", tolerance);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(kind, Names(), &record);
        Add(object);
        return object;
    }
};

TEST_F(CurvesTest, ArcThroughThreePoints)
{
    // Three points of the circle of radius 5 about (1, 2, 3) in a plane turned about X.
    const double r = 5.0, s = std::sqrt(0.5);
    const MbCartPoint3D c(1, 2, 3);
    const auto on = [&](double angle) {
        return c + MbVector3D(std::cos(angle), std::sin(angle) * s, std::sin(angle) * s) * r;
    };
    const SPtr<PartObject> arc = AddCurve(model::curve::arcKind, {on(0.1), on(1.0), on(2.5)});
    ASSERT_EQ(arc->GetObjectError(), builderr::None);
    const auto* built = dynamic_cast<const MbArc3D*>(CurveOf(*arc).get());
    ASSERT_NE(built, nullptr);
    EXPECT_NEAR(built->GetRadius(), r, 1e-12);
    EXPECT_LT(built->GetCentre().DistanceToPoint(c), 1e-12);
    EXPECT_NEAR(built->GetLength(), r * 2.4, 1e-12);
    EXPECT_LT(built->GetLimitPoint(1).DistanceToPoint(on(0.1)), 1e-12);
    EXPECT_LT(built->GetLimitPoint(2).DistanceToPoint(on(2.5)), 1e-12);

    // The same points the other way round: the same arc run backwards.
    const SPtr<PartObject> back = AddCurve(model::curve::arcKind, {on(2.5), on(1.0), on(0.1)});
    EXPECT_NEAR(CurveOf(*back)->GetLength(), r * 2.4, 1e-12);
    const SPtr<PartObject> circle =
        AddCurve(model::curve::arcKind, {on(0.1), on(1.0), on(2.5)}, true);
    EXPECT_NEAR(CurveOf(*circle)->GetLength(), 2.0 * std::numbers::pi * r, 1e-12);
}

TEST_F(CurvesTest, DegenerateCurvesNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        unsigned kind;
        std::vector<MbCartPoint3D> points;
        unsigned code;
    } cases[] = {
        {"segment of one point", model::curve::segmentKind, {{1, 1, 1}, {1, 1, 1}},
         builderr::Coincident},
        {"segment without its end", model::curve::segmentKind, {{1, 1, 1}},
         builderr::NotDefined},
        {"arc on a line", model::curve::arcKind, {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}},
         builderr::Collinear},
        {"arc of radius 0", model::curve::arcKind, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         builderr::Coincident},
        {"arc through NaN", model::curve::arcKind, {{0, 0, 0}, {nan, 1, 0}, {2, 0, 0}},
         builderr::NotFinite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> curve = AddCurve(c.kind, c.points);
        EXPECT_EQ(curve->GetObjectError(), c.code);
        EXPECT_EQ(CurveOf(*curve), nullptr);
    }
    EXPECT_EQ(MbArc3D::Create({0, 0, 0}, {1e-9, 0, 0}, {0, 1, 0}, 1, false), nullptr);
    EXPECT_EQ(MbArc3D::Create({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2, false), nullptr);
}

TEST_F(CurvesTest, SmallArcKeepsItsCentre)
{
    // a x b of three points 1e-4 apart is below the length a placement takes as zero.
    const SPtr<const MbArc3D> arc(MbArc3D::Create({1e-4, 0, 5}, {0, 1e-4, 5}, {-1e-4, 0, 5}, 1, false));
    ASSERT_NE(arc, nullptr);
    EXPECT_LT(arc->GetCentre().DistanceToPoint({0, 0, 5}), 1e-15);
    EXPECT_NEAR(arc->GetRadius(), 1e-4, 1e-18);
    EXPECT_LT(arc->GetLimitPoint(2).DistanceToPoint({-1e-4, 0, 5}), 1e-15);
}

TEST_F(CurvesTest, SegmentBetweenItsPoints)
{
    const SPtr<PartObject> segment =
        AddCurve(model::curve::segmentKind, {{0, 0, 0}, {3, 4, 0}});
    ASSERT_EQ(segment->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*segment)->GetLength(), 5.0, 1e-12);
    EXPECT_EQ(segment->GetObjType(), model::curve::segmentType);
}

TEST_F(CurvesTest, CircleProjectedOntoAPlaneIsAnEllipse)
{
    // A circle of radius 5 in a plane turned 60 degrees about X, projected onto XY: the ellipse
    // with semi-axes 5 along X and 2.5 along Y.
    const double c = 0.5, s = std::sqrt(0.75);
    const auto on = [&](double a) {
        return MbCartPoint3D(5 * std::cos(a), 5 * std::sin(a) * c, 5 * std::sin(a) * s + 7);
    };
    const SPtr<PartObject> circle =
        AddCurve(model::curve::arcKind, {on(0.0), on(2.0), on(4.0)}, true);
    const auto project = [&](const ObjectRef& curve) {
        ParamRecord record;
        record.Set("ref0", curve);
        record.Set("ref1", RefTo(Top().GetDefaultObject(0)));
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2249, Names(), &record);
        Add(object);
        return object;
    };
    const SPtr<PartObject> shadow = project(RefTo(*circle));
    ASSERT_EQ(shadow->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> ellipse = CurveOf(*shadow);
    for (int i = 0; i <= 32; ++i) {
        MbCartPoint3D p;
        ellipse->PointOn(ellipse->GetTMin() + (ellipse->GetTMax() - ellipse->GetTMin()) * i / 32.0,
                         p);
        EXPECT_NEAR(p.z, 0.0, 1e-9);
        EXPECT_NEAR(p.x * p.x / 25.0 + p.y * p.y / 6.25, 1.0, 1e-9);
    }
    // A segment along the plane's normal projects to a point: no curve.
    const SPtr<PartObject> upright = AddCurve(model::curve::segmentKind, {{1, 1, 0}, {1, 1, 9}});
    EXPECT_EQ(project(RefTo(*upright))->GetObjectError(), builderr::EmptyResult);
}

TEST_F(CurvesTest, TrimmedCurveMeasuresTheStretchBetweenItsLimits)
{
    const double r = 4.0;
    const SPtr<PartObject> circle =
        AddCurve(model::curve::arcKind, {{r, 0, 0}, {0, r, 0}, {-r, 0, 0}}, true);
    const auto trim = [&](double t1, double t2) {
        ParamRecord record;
        record.Set("ref0", RefTo(*circle));
        record.Set("t1", t1);
        record.Set("t2", t2);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2187, Names(), &record);
        Add(object);
        return object;
    };
    const struct
    {
        double t1, t2, length;
        unsigned code;
    } cases[] = {
        {0.0, 25.0, 0.25 * 2 * std::numbers::pi * r, builderr::None},
        {10.0, 60.0, 0.5 * 2 * std::numbers::pi * r, builderr::None},
        {75.0, 25.0, 0.5 * 2 * std::numbers::pi * r, builderr::None}, // through the seam
        {30.0, 30.0, 0.0, builderr::BadSize},
        {0.0, 120.0, 0.0, builderr::BadSize},
        {std::nan(""), 10.0, 0.0, builderr::NotFinite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " to " << c.t2);
        const SPtr<PartObject> piece = trim(c.t1, c.t2);
        EXPECT_EQ(piece->GetObjectError(), c.code);
        if (c.code == builderr::None) {
            EXPECT_NEAR(CurveOf(*piece)->GetLength(), c.length, 1e-9);
        }
    }
    // Through the seam it starts at 270 degrees and ends at 90.
    const SPtr<PartObject> seam = trim(75.0, 25.0);
    EXPECT_LT(CurveOf(*seam)->GetLimitPoint(1).DistanceToPoint({0, -r, 0}), 1e-9);
    EXPECT_LT(CurveOf(*seam)->GetLimitPoint(2).DistanceToPoint({0, r, 0}), 1e-9);
}

TEST_F(CurvesTest, LineCrossesACylinderInTheOrderOfTheLine)
{
    AddBody(testkit::CylinderBody, 60);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    const auto cross = [&](const PartObject& curve, std::int64_t solution) {
        CPoint3DParamIntersect param;
        param.SetRefObject(0, RefTo(const_cast<PartObject&>(curve)));
        param.SetRefObject(1, wall);
        param.SetSolution(solution);
        SPtr<PartObject> object = model::point::Create(Names(), param);
        Add(object);
        return object;
    };
    const auto at = [](const PartObject& point) {
        return dynamic_cast<const MbPointFrame*>(point.GetResult().geometry.get())->GetCartPoint(0);
    };
    const SPtr<PartObject> line =
        AddCurve(model::curve::segmentKind, {{10, 1, 2}, {-10, 1, 2}});
    const SPtr<PartObject> first = cross(*line, 0), second = cross(*line, 1);
    ASSERT_EQ(first->GetObjectError(), builderr::None);
    ASSERT_EQ(second->GetObjectError(), builderr::None);
    const double x = std::sqrt(9.0 - 1.0);
    EXPECT_LT(at(*first).DistanceToPoint({x, 1, 2}), 1e-9);
    EXPECT_LT(at(*second).DistanceToPoint({-x, 1, 2}), 1e-9);
    // The same after a rebuild of the whole part.
    ASSERT_TRUE(model::rebuild::BuildFrom(Part(), nullptr));
    EXPECT_LT(at(*first).DistanceToPoint({x, 1, 2}), 1e-9);
    EXPECT_LT(at(*second).DistanceToPoint({-x, 1, 2}), 1e-9);
    EXPECT_EQ(cross(*line, 2)->GetObjectError(), builderr::NoSuchSolution);
    // Above the cylinder the line misses it.
    const SPtr<PartObject> above =
        AddCurve(model::curve::segmentKind, {{10, 1, 20}, {-10, 1, 20}});
    EXPECT_EQ(cross(*above, 0)->GetObjectError(), builderr::NoIntersection);
}

TEST_F(CurvesTest, OffsetOfACircleIsTheCircleAtTheDistance)
{
    const SPtr<PartObject> circle =
        AddCurve(model::curve::arcKind, {{3, 0, 1}, {0, 3, 1}, {-3, 0, 1}}, true);
    const auto offset = [&](double distance, bool withPlane) {
        ParamRecord record;
        record.Set("ref0", RefTo(*circle));
        record.Set("distance", distance);
        if (withPlane)
            record.Set("ref1", RefTo(Top().GetDefaultObject(0)));
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2204, Names(), &record);
        Add(object);
        return object;
    };
    for (const auto& [distance, radius] : {std::pair{2.0, 5.0}, std::pair{-1.0, 2.0}})
        for (bool withPlane : {false, true}) {
            const SPtr<PartObject> wider = offset(distance, withPlane);
            ASSERT_EQ(wider->GetObjectError(), builderr::None);
            const SPtr<const MbCurve3D> curve = CurveOf(*wider);
            EXPECT_NEAR(curve->GetLength(), 2.0 * std::numbers::pi * radius, 1e-7);
            MbCartPoint3D p;
            curve->PointOn(0.5 * (curve->GetTMin() + curve->GetTMax()), p);
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-9);
            EXPECT_NEAR(p.z, 1.0, 1e-9);
        }
    EXPECT_EQ(offset(std::nan(""), false)->GetObjectError(), builderr::NotFinite);
}

// A contour is offset whole: its corners joined by arcs, open ones kept open, to the side T x N
// of its first segment.
TEST_F(CurvesTest, OffsetOfAContourJoinsItsCorners)
{
    const auto contourOf = [&](const std::vector<MbCartPoint3D>& corners) {
        RefList curves;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            curves.push_back(RefTo(*AddCurve(model::curve::segmentKind, {corners[i], corners[i + 1]})));
        return AddContour(std::move(curves));
    };
    const auto offset = [&](PartObject& contour, double distance) {
        ParamRecord record;
        record.Set("ref0", RefTo(contour));
        record.Set("distance", distance);
        record.Set("ref1", RefTo(Top().GetDefaultObject(0)));
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2204, Names(), &record);
        Add(object);
        return object;
    };
    // An L: along X then up Y; offset by 1 it runs at y = -1, turns about (10, 0), runs at x = 11.
    const SPtr<PartObject> ell = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    const SPtr<PartObject> outer = offset(*ell, 1.0);
    ASSERT_EQ(outer->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*outer);
    EXPECT_LT(curve->GetLimitPoint(1).DistanceToPoint({0, -1, 0}), 1e-7);
    EXPECT_LT(curve->GetLimitPoint(2).DistanceToPoint({11, 10, 0}), 1e-7);
    EXPECT_NEAR(curve->GetLength(), 20.0 + std::numbers::pi / 2.0, 1e-6);
    for (int i = 0; i <= 100; ++i) {
        MbCartPoint3D p;
        curve->PointOn(curve->GetTMin() + (curve->GetTMax() - curve->GetTMin()) * i / 100.0, p);
        // At 1 from the L: from the nearer leg, or from the corner while turning.
        const double fromBottom = p.x <= 10.0 ? std::abs(p.y) : std::hypot(p.x - 10.0, p.y);
        const double fromSide = p.y >= 0.0 ? std::abs(p.x - 10.0) : std::hypot(p.x - 10.0, p.y);
        EXPECT_NEAR(std::min(fromBottom, fromSide), 1.0, 1e-7) << i;
    }
    // Inwards the other way round: a square turning about +Z shrinks by a negative distance.
    const SPtr<PartObject> square = contourOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    const SPtr<PartObject> inner = offset(*square, -2.0);
    ASSERT_EQ(inner->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*inner)->GetLength(), 24.0, 1e-6);
    EXPECT_TRUE(CurveOf(*inner)->IsClosed());
}

// A curve of another component reaches the part carried by the placements between them.
TEST_F(CurvesTest, CurvesMoveByAMatrixUnchanged)
{
    const SPtr<PartObject> arc = AddCurve(model::curve::arcKind, {{3, 0, 1}, {0, 3, 1}, {-3, 0, 1}});
    const SPtr<PartObject> a = AddCurve(model::curve::segmentKind, {{0, 0, 0}, {10, 0, 0}});
    const SPtr<PartObject> b = AddCurve(model::curve::segmentKind, {{10, 10, 0}, {10, 0, 0}});
    const SPtr<PartObject> chain = AddContour({RefTo(*a), RefTo(*b)});
    const MbMatrix3D motion = MbPlacement3D({5, 6, 7}, MbVector3D(1, 1, 0)).GetMatrixFrom();
    for (PartObject* object : {arc.get(), chain.get()}) {
        const SPtr<const MbCurve3D> curve = CurveOf(*object);
        const SPtr<const MbCurve3D> moved = model::curve::MovedCurve(*curve, motion);
        ASSERT_NE(moved, nullptr);
        EXPECT_NEAR(moved->GetLength(), curve->GetLength(), 1e-9);
        for (int i = 0; i <= 10; ++i) {
            MbCartPoint3D p, q;
            curve->PointOn(curve->GetTMin() + (curve->GetTMax() - curve->GetTMin()) * i / 10.0, p);
            p.Transform(motion);
            moved->PointOn(model::datum::NearestParam(*moved, p), q);
            EXPECT_LT(p.DistanceToPoint(q), 1e-9);
        }
    }
    // A curve of the part itself comes as it is.
    EXPECT_EQ(model::curve::CurveOfRef(Top(), RefTo(*arc)), CurveOf(*arc));
}

// Arcs and segments by their supports: numbers and objects besides points.
TEST_F(CurvesTest, ArcsAndSegmentsByTheirSupports)
{
    const auto supported = [&](unsigned kind, std::int64_t supports,
                               std::vector<MbCartPoint3D> points,
                               const std::function<void(ParamRecord&)>& more) {
        return Supported(kind, supports, std::move(points), more);
    };
    const auto at = [](const MbCurve3D& curve, double share) {
        MbCartPoint3D p;
        curve.PointOn(curve.GetTMin() + (curve.GetTMax() - curve.GetTMin()) * share, p);
        return p;
    };
    const auto direction = [](const MbCurve3D& curve, bool start) {
        MbVector3D d;
        curve.FirstDer(start ? curve.GetTMin() : curve.GetTMax(), d);
        d.Normalize();
        return d;
    };
    const double pi = std::numbers::pi;

    // Centre (1, 2, 0), from 0 to 90 degrees, radius 5; the second angle towards a point.
    const SPtr<PartObject> quarter = supported(model::curve::arcKind, 1, {{1, 2, 0}}, [](ParamRecord& r) {
        r.Set("value1", 0.0);
        r.Set("value2", 90.0);
        r.Set("value3", 5.0);
    });
    ASSERT_EQ(quarter->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*quarter)->GetLength(), 2.5 * pi, 1e-9);
    EXPECT_LT(at(*CurveOf(*quarter), 0.0).DistanceToPoint({6, 2, 0}), 1e-9);
    EXPECT_LT(at(*CurveOf(*quarter), 1.0).DistanceToPoint({1, 7, 0}), 1e-9);
    const SPtr<PartObject> aim = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(1, 12, 3)));
    Add(aim);
    const SPtr<PartObject> aimed = supported(model::curve::arcKind, 1, {{1, 2, 0}}, [&](ParamRecord& r) {
        r.Set("value1", 0.0);
        r.Set("valueRef2", RefTo(*aim));
        r.Set("value3", 5.0);
    });
    EXPECT_LT(at(*CurveOf(*aimed), 1.0).DistanceToPoint({1, 7, 0}), 1e-9);
    // In the ZX plane through the centre.
    const SPtr<PartObject> upright = supported(model::curve::arcKind, 1, {{1, 2, 0}}, [&](ParamRecord& r) {
        r.Set("value1", 10.0);
        r.Set("value2", 200.0);
        r.Set("value3", 5.0);
        r.Set("basePlane", RefTo(Top().GetDefaultObject(1)));
    });
    for (double share : {0.0, 0.3, 0.7, 1.0})
        EXPECT_NEAR(at(*CurveOf(*upright), share).y, 2.0, 1e-9);

    // What the arc answers of its supports; reversed, it runs the other way round.
    auto& supports = *QueryInterface<IfSupportedCurve>(static_cast<IfFeature*>(quarter.get()));
    EXPECT_EQ(supports.GetSupportsKind(), 1);
    ASSERT_EQ(supports.GetSupportsCount(), 4u);
    EXPECT_TRUE(supports.IsPointSupport(0));
    EXPECT_EQ(supports.GetNumericSupport(3), 5.0);
    EXPECT_FALSE(supports.GetNumericSupport(0));
    EXPECT_FALSE(supports.SetNumericSupport(2, std::nan("")));
    EXPECT_FALSE(supports.SetSupportsKind(5)); // a segment's
    Update(*quarter, [](PartObject& copy) {
        QueryInterface<IfArc3D>(static_cast<IfFeature*>(&copy))->SetReversed(true);
    });
    EXPECT_NEAR(CurveOf(*quarter)->GetLength(), 7.5 * pi, 1e-9);
    EXPECT_LT(at(*CurveOf(*quarter), 0.5).DistanceToPoint({1 - 5 * std::sqrt(0.5), 2 - 5 * std::sqrt(0.5), 0}),
              1e-9);
    auto* segment = QueryInterface<IfSupportedCurve>(static_cast<IfFeature*>(AddCurve(model::curve::segmentKind, {{0, 0, 0}, {1, 0, 0}}).get()));
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->GetSupportsKind(), 4);
    EXPECT_EQ(segment->GetSupportsCount(), 2u);
    EXPECT_EQ(QueryInterface<IfArc3D>(segment), nullptr);

    // Tangent to the line y = 4: the radius reaches it.
    const SPtr<PartObject> line = AddCurve(model::curve::segmentKind, {{-10, 4, 0}, {10, 4, 0}});
    const SPtr<PartObject> touching = supported(model::curve::arcKind, 3, {{0, 0, 0}}, [&](ParamRecord& r) {
        r.Set("value1", 0.0);
        r.Set("value2", 180.0);
        r.Set("valueRef3", RefTo(*line));
    });
    ASSERT_EQ(touching->GetObjectError(), builderr::None);
    EXPECT_LT(at(*CurveOf(*touching), 0.5).DistanceToPoint({0, 4, 0}), 1e-9);

    // From (0, 0, 0) to (10, 0, 0) leaving upwards, or arriving downwards: the upper half circle.
    for (const std::int64_t link : {0, 1}) {
        SCOPED_TRACE(link);
        const SPtr<PartObject> half = supported(model::curve::arcKind, 2, {{0, 0, 0}, {10, 0, 0}}, [&](ParamRecord& r) {
            r.Set("direction", NumberList{0, link == 0 ? 1.0 : -1.0, 0});
            r.Set("dirLink", link);
        });
        ASSERT_EQ(half->GetObjectError(), builderr::None);
        const SPtr<const MbCurve3D> curve = CurveOf(*half);
        EXPECT_LT(at(*curve, 0.0).DistanceToPoint({0, 0, 0}), 1e-9);
        EXPECT_LT(at(*curve, 0.5).DistanceToPoint({5, 5, 0}), 1e-9);
        EXPECT_LT(at(*curve, 1.0).DistanceToPoint({10, 0, 0}), 1e-9);
        EXPECT_LT((direction(*curve, true) - MbVector3D(0, 1, 0)).Length(), 1e-9);
        EXPECT_LT((direction(*curve, false) - MbVector3D(0, -1, 0)).Length(), 1e-9);
    }

    // From (1, 1, 0), 10 long at 30 degrees; then aimed at a point above (1, 11).
    const SPtr<PartObject> slant = supported(model::curve::segmentKind, 5, {{1, 1, 0}}, [](ParamRecord& r) {
        r.Set("value1", 10.0);
        r.Set("value2", 30.0);
    });
    ASSERT_EQ(slant->GetObjectError(), builderr::None);
    EXPECT_LT(CurveOf(*slant)->GetLimitPoint(2).DistanceToPoint({1 + 10 * std::cos(pi / 6), 6, 0}),
              1e-9);
    const SPtr<PartObject> up = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(1, 40, 5)));
    Add(up);
    const SPtr<PartObject> pointed = supported(model::curve::segmentKind, 5, {{1, 1, 0}}, [&](ParamRecord& r) {
        r.Set("value1", 10.0);
        r.Set("valueRef2", RefTo(*up));
    });
    EXPECT_LT(CurveOf(*pointed)->GetLimitPoint(2).DistanceToPoint({1, 11, 0}), 1e-9);

    const struct
    {
        const char* what;
        unsigned kind;
        std::int64_t supports;
        std::function<void(ParamRecord&)> more;
        unsigned code;
    } hostile[] = {
        {"equal angles", model::curve::arcKind, 1, [](ParamRecord& r) {
             r.Set("value1", 30.0), r.Set("value2", 390.0), r.Set("value3", 5.0);
         }, builderr::BadSize},
        {"radius 0", model::curve::arcKind, 1, [](ParamRecord& r) {
             r.Set("value1", 0.0), r.Set("value2", 90.0), r.Set("value3", 0.0);
         }, builderr::BadSize},
        {"no radius", model::curve::arcKind, 1, [](ParamRecord& r) {
             r.Set("value1", 0.0), r.Set("value2", 90.0);
         }, builderr::NotDefined},
        {"a direction along the chord", model::curve::arcKind, 2, [](ParamRecord& r) {
             r.Set("direction", NumberList{1, 0, 0});
         }, builderr::Collinear},
        {"a NaN length", model::curve::segmentKind, 5, [](ParamRecord& r) {
             r.Set("value1", std::nan("")), r.Set("value2", 0.0);
         }, builderr::NotFinite},
        {"an unknown kind", model::curve::segmentKind, 1, [](ParamRecord&) {}, builderr::BadRecord},
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> curve = supported(c.kind, c.supports, {{0, 0, 0}, {10, 0, 0}}, c.more);
        EXPECT_EQ(curve->GetObjectError(), c.code);
        EXPECT_EQ(curve->GetResult().geometry, nullptr);
    }
}

// What the arc commands ask of the supports beyond their values: the direction of an arc by two
// points and a direction, the centre of an arc tangent to a curve following its radius, and
// supports cleared, copied and taken by another arc.
TEST_F(CurvesTest, SupportsAnswerTheArcCommands)
{
    const auto arc = [&](std::int64_t supports, std::vector<MbCartPoint3D> points,
                         const std::function<void(ParamRecord&)>& more) {
        return Supported(model::curve::arcKind, supports, std::move(points), more);
    };
    const auto supportsOf = [](PartObject& o) -> IfSupportedCurve& {
        return *QueryInterface<IfSupportedCurve>(static_cast<IfFeature*>(&o));
    };

    // By two points and a direction: the XY plane gives it, turned by the reverse flag.
    const ObjectRef xyPlane = RefTo(Top().GetDefaultObject(0)); // its normal
    const SPtr<PartObject> half = arc(2, {{0, 0, 0}, {0, 10, 0}}, [&](ParamRecord& r) {
        r.Set("valueRef2", xyPlane);
        r.Set("directionReversed", true);
    });
    ASSERT_EQ(half->GetObjectError(), builderr::None);
    IfSupportedCurve& two = supportsOf(*half);
    EXPECT_EQ(two.GetDirLink(), 0);
    ASSERT_TRUE(two.CalcDirection());
    EXPECT_LT((*two.CalcDirection() - MbVector3D(0, 0, -1)).Length(), 1e-12);
    EXPECT_TRUE(two.IsSuitableDirection(xyPlane, 1));
    EXPECT_FALSE(two.IsSuitableDirection(RefTo(*half), 0)); // an arc gives no one direction
    EXPECT_FALSE(two.IsSuitableDirection(xyPlane, 2));
    EXPECT_TRUE(two.SetDirLink(1));
    EXPECT_FALSE(two.SetDirLink(2));
    EXPECT_EQ(two.GetDirLink(), 1);
    EXPECT_FALSE(two.UpdateCenterValue()); // not tangent to a curve

    // Tangent to the line y = 4 with the centre at (2, -1): radius 3 brings the centre to y = 1.
    std::vector<CPoint3DParamCoord> ends = {CPoint3DParamCoord(MbCartPoint3D(-10, 4, 0)),
                                            CPoint3DParamCoord(MbCartPoint3D(10, 4, 0))};
    const SPtr<PartObject> line =
        model::curve::Create(model::curve::segmentKind, Names(), {&ends[0], &ends[1]});
    Add(line);
    const SPtr<PartObject> touching = arc(3, {{2, -1, 0}}, [&](ParamRecord& r) {
        r.Set("value1", 0.0);
        r.Set("value2", 180.0);
        r.Set("valueRef3", RefTo(*line));
    });
    IfSupportedCurve& tangent = supportsOf(*touching);
    EXPECT_FALSE(tangent.UpdateCenterValue()); // no radius applied yet
    EXPECT_FALSE(tangent.CalcDirection());
    ASSERT_TRUE(tangent.SetNumericSupport(3, 3.0));
    ASSERT_TRUE(tangent.UpdateCenterValue());
    MbCartPoint3D centre;
    ASSERT_EQ(tangent.GetPointSupport(0)->Evaluate(&Top(), MbPlacement3D(), centre),
              builderr::None);
    EXPECT_LT(centre.DistanceToPoint({2, 1, 0}), 1e-12);
    Update(*touching, [](PartObject&) {});
    ASSERT_EQ(touching->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*touching)->GetLength(), 3.0 * std::numbers::pi, 1e-9);

    // Supports given by points: an angle and a radius about the centre, a centre, a direction
    // from the linked point.
    ASSERT_TRUE(tangent.SetSupportPoint(1, {2, 5, 0}));
    EXPECT_NEAR(*tangent.GetNumericSupport(1), 90.0, 1e-12);
    ASSERT_TRUE(tangent.SetSupportPoint(3, {2, 1 - 2.5, 0}));
    EXPECT_NEAR(*tangent.GetNumericSupport(3), 2.5, 1e-12);
    EXPECT_FALSE(tangent.SetSupportPoint(2, {2, 1, 7})); // on the centre's normal: no angle
    EXPECT_TRUE(tangent.GetSupportRefObject(3)); // the tangent curve stays its reference
    ASSERT_TRUE(two.SetSupportPoint(2, {0, 10, 5}));
    EXPECT_FALSE(two.GetSupportRefObject(2));
    EXPECT_LT((*two.CalcDirection() - MbVector3D(0, 0, 1)).Length(), 1e-12);
    ASSERT_TRUE(two.SetSupportPoint(0, {0, -10, 0}));
    MbCartPoint3D start;
    ASSERT_EQ(two.GetPointSupport(0)->Evaluate(&Top(), MbPlacement3D(), start), builderr::None);
    EXPECT_LT(start.DistanceToPoint({0, -10, 0}), 1e-12);
    ASSERT_TRUE(tangent.SetNumericSupport(3, 3.0));
    ASSERT_TRUE(tangent.SetSupportPoint(1, {3, 1, 0}));

    // Copied onto a new arc, the supports build the same arc there; cleared, nothing is left.
    const SPtr<PartObject> other = arc(1, {{50, 50, 50}}, [](ParamRecord&) {});
    EXPECT_FALSE(supportsOf(*other).TakeSupports(ParamRecord())); // no kind
    ASSERT_TRUE(supportsOf(*other).TakeSupports(tangent.CopySupports()));
    Update(*other, [](PartObject&) {});
    ASSERT_EQ(other->GetObjectError(), builderr::None);
    EXPECT_EQ(supportsOf(*other).GetSupportsKind(), 3);
    EXPECT_NEAR(CurveOf(*other)->GetLength(), 3.0 * std::numbers::pi, 1e-9);
    supportsOf(*other).ResetSupports();
    EXPECT_EQ(supportsOf(*other).GetSupportsKind(), 3);
    EXPECT_EQ(supportsOf(*other).GetPointSupport(0), nullptr);
    EXPECT_FALSE(supportsOf(*other).GetNumericSupport(3));
    EXPECT_FALSE(supportsOf(*other).GetSupportRefObject(3));
}

TEST_F(CurvesTest, ConnectingCurveLeavesAndArrivesAlongTheCurves)
{
    const SPtr<PartObject> a = AddCurve(model::curve::segmentKind, {{0, 0, 0}, {10, 0, 0}});
    const SPtr<PartObject> b = AddCurve(model::curve::segmentKind, {{20, 10, 0}, {20, 20, 0}});
    ParamRecord record;
    record.Set("ref0", RefTo(*a));
    record.Set("end0", true);
    record.Set("ref1", RefTo(*b));
    record.Set("end1", false);
    const SPtr<PartObject> connect =
        model::builder::impl::PartObjectRegistrar::Get().Create(2186, Names(), &record);
    Add(connect);
    ASSERT_EQ(connect->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*connect);
    EXPECT_LT(curve->GetLimitPoint(1).DistanceToPoint({10, 0, 0}), 1e-12);
    EXPECT_LT(curve->GetLimitPoint(2).DistanceToPoint({20, 10, 0}), 1e-12);
    MbVector3D leave, arrive;
    curve->FirstDer(curve->GetTMin(), leave);
    curve->FirstDer(curve->GetTMax(), arrive);
    leave.Normalize();
    arrive.Normalize();
    EXPECT_NEAR(leave.Dot({1, 0, 0}), 1.0, 1e-9);  // on along the first
    EXPECT_NEAR(arrive.Dot({0, 1, 0}), 1.0, 1e-9); // into the second's start

    record.Set("ref1", RefTo(*a));
    record.Set("end1", true);
    const SPtr<PartObject> same =
        model::builder::impl::PartObjectRegistrar::Get().Create(2186, Names(), &record);
    Add(same);
    EXPECT_EQ(same->GetObjectError(), builderr::Coincident);
}

TEST_F(CurvesTest, FilletBetweenTwoLinesTouchesBoth)
{
    const SPtr<PartObject> a = AddCurve(model::curve::segmentKind, {{0, 0, 0}, {10, 0, 0}});
    const SPtr<PartObject> b = AddCurve(model::curve::segmentKind, {{0, 0, 0}, {0, 10, 0}});
    const SPtr<PartObject> apart = AddCurve(model::curve::segmentKind, {{0, 0, 5}, {0, 10, 5}});
    const auto fillet = [&](const PartObject& first, const PartObject& second, double radius) {
        ParamRecord record;
        record.Set("ref0", RefTo(const_cast<PartObject&>(first)));
        record.Set("ref1", RefTo(const_cast<PartObject&>(second)));
        record.Set("radius", radius);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2188, Names(), &record);
        Add(object);
        return object;
    };
    const SPtr<PartObject> round = fillet(*a, *b, 3.0);
    ASSERT_EQ(round->GetObjectError(), builderr::None);
    const auto* arc = dynamic_cast<const MbArc3D*>(CurveOf(*round).get());
    ASSERT_NE(arc, nullptr);
    EXPECT_LT(arc->GetCentre().DistanceToPoint({3, 3, 0}), 1e-12);
    EXPECT_NEAR(arc->GetLength(), 0.5 * std::numbers::pi * 3.0, 1e-12);
    EXPECT_EQ(fillet(*a, *apart, 3.0)->GetObjectError(), builderr::NoIntersection);
    EXPECT_EQ(fillet(*a, *b, 11.0)->GetObjectError(), builderr::BadSize);
    EXPECT_EQ(fillet(*a, *b, 0.0)->GetObjectError(), builderr::BadSize);
    EXPECT_EQ(fillet(*a, *b, std::nan(""))->GetObjectError(), builderr::NotFinite);
}

TEST_F(CurvesTest, CurveWithoutHistoryKeepsItsGeometryThroughTheFile)
{
    const SPtr<PartObject> arc = AddCurve(model::curve::arcKind, {{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}});
    const SPtr<PartObject> kept = model::curve::CreateUnhistoried(Names(), *CurveOf(*arc));
    ASSERT_NE(kept, nullptr);
    Add(kept);
    ASSERT_EQ(kept->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*kept)->GetLength(), 5.0 * std::numbers::pi, 1e-9);

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    PartRebuildResult& reread = opened.document->GetModel().GetPart();
    EXPECT_EQ(model::DumpPart(reread), model::DumpPart(Part()));
    PartObject* again = reread.GetObject(reread.GetCountObject() - 1);
    ASSERT_EQ(again->GetObjectError(), builderr::None);
    MbCartPoint3D p, q;
    CurveOf(*kept)->PointOn(1.0, p);
    CurveOf(*again)->PointOn(1.0, q);
    EXPECT_EQ(p, q);

    // Damaged data name their fault.
    ParamRecord record = kept->GetRecord();
    record.Set("nurbs.degree", std::int64_t{0});
    const SPtr<PartObject> broken = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::curve::unhistoriedKind, Names(), &record);
    Add(broken);
    EXPECT_EQ(broken->GetObjectError(), builderr::BadRecord);
}

TEST_F(CurvesTest, IsoCurvesOfACylindricalFace)
{
    AddBody(testkit::CylinderBody, 61);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    const auto iso = [&](bool fixedU, double position) {
        ParamRecord record;
        record.Set("ref0", wall);
        record.Set("fixedU", fixedU);
        record.Set("position", position);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2237, Names(), &record);
        Add(object);
        return object;
    };
    // Round the wall at half its height: the circle of radius 3 at z 3.5.
    const SPtr<PartObject> around = iso(false, 50.0);
    ASSERT_EQ(around->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*around)->GetLength(), 2.0 * std::numbers::pi * 3.0, 1e-7);
    EXPECT_NEAR(CurveOf(*around)->GetLimitPoint(1).z, 3.5, 1e-9);
    // Up the wall: a line the height of the cylinder.
    const SPtr<PartObject> up = iso(true, 25.0);
    ASSERT_EQ(up->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*up)->GetLength(), 7.0, 1e-9);
    EXPECT_EQ(iso(true, 120.0)->GetObjectError(), builderr::BadSize);
    EXPECT_EQ(iso(true, std::nan(""))->GetObjectError(), builderr::NotFinite);
}

TEST_F(CurvesTest, LawHelixFollowsItsFormula)
{
    const auto law = [&](const wchar_t* x, const wchar_t* y, const wchar_t* z, double t2) {
        ParamRecord record;
        record.Set("lawX", std::wstring(x));
        record.Set("lawY", std::wstring(y));
        record.Set("lawZ", std::wstring(z));
        record.Set("t1", 0.0);
        record.Set("t2", t2);
        record.Set("tolerance", 1e-6);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2236, Names(), &record);
        Add(object);
        return object;
    };
    // Two turns of radius 5 rising 2 a turn (t in degrees).
    const SPtr<PartObject> helix = law(L"5*cos(t)", L"5*sin(t)", L"2*t/360", 720.0);
    ASSERT_EQ(helix->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*helix);
    for (double t : {0.0, 100.0, 359.0, 511.5, 720.0}) {
        MbCartPoint3D p;
        curve->PointOn(t, p);
        const double a = t * std::numbers::pi / 180.0;
        EXPECT_LT(p.DistanceToPoint({5 * std::cos(a), 5 * std::sin(a), 2 * t / 360}), 1e-6);
    }
    EXPECT_NEAR(curve->GetLength(), 2 * std::hypot(2 * std::numbers::pi * 5, 2.0), 1e-4);

    EXPECT_EQ(law(L"1/(t-10)", L"0", L"0", 20.0)->GetObjectError(), builderr::LawFailed);
    EXPECT_EQ(law(L"sqrt(t-10)", L"0", L"0", 20.0)->GetObjectError(), builderr::LawFailed);
    EXPECT_EQ(law(L"u", L"0", L"0", 20.0)->GetObjectError(), builderr::LawFailed);
    EXPECT_EQ(law(L"t", L"0", L"0", 0.0)->GetObjectError(), builderr::BadSize);
}

// Laws of their kinds in cylindrical and spherical coordinates.
TEST_F(CurvesTest, LawKindsInEachCoordinateSystem)
{
    const auto law = [&](std::int64_t system, const std::function<void(ParamRecord&)>& laws) {
        ParamRecord record;
        record.Set("systemType", system);
        record.Set("t1", 0.0);
        record.Set("t2", 1.0);
        record.Set("tolerance", 1e-6);
        laws(record);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2236, Names(), &record);
        Add(object);
        return object;
    };
    const double pi = std::numbers::pi;
    // R 5, A from 0 to 720 degrees, Z from 0 to 4: two turns of a helix.
    const SPtr<PartObject> helix = law(1, [](ParamRecord& r) {
        r.Set("law0.kind", std::int64_t{0}), r.Set("law0.value", 5.0);
        r.Set("law1.kind", std::int64_t{1}), r.Set("law1.start", 0.0), r.Set("law1.end", 720.0);
        r.Set("law2.kind", std::int64_t{1}), r.Set("law2.start", 0.0), r.Set("law2.end", 4.0);
    });
    ASSERT_EQ(helix->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*helix)->GetLength(), 2 * std::hypot(2 * pi * 5, 2.0), 1e-4);
    // A cubic X from 0 to 10: the segment, slow at its ends; Y by its own parameter u.
    const SPtr<PartObject> eased = law(0, [](ParamRecord& r) {
        r.Set("law0.kind", std::int64_t{2}), r.Set("law0.start", 0.0), r.Set("law0.end", 10.0);
        r.Set("law1.kind", std::int64_t{3}), r.Set("law1.expression", std::wstring(L"sin(u)"));
        r.Set("law1.parameter", std::wstring(L"u"));
        r.Set("law1.from", 0.0), r.Set("law1.to", 180.0);
        r.Set("law2.kind", std::int64_t{0}), r.Set("law2.value", 0.0);
    });
    ASSERT_EQ(eased->GetObjectError(), builderr::None);
    for (const double s : {0.0, 0.25, 0.5, 1.0}) {
        MbCartPoint3D p;
        CurveOf(*eased)->PointOn(s, p);
        EXPECT_LT(p.DistanceToPoint({10 * s * s * (3 - 2 * s), std::sin(pi * s), 0}), 1e-6) << s;
    }
    // R 3, A round, B 30 degrees up: a circle of radius 3 cos 30 at height 1.5.
    const SPtr<PartObject> ring = law(2, [](ParamRecord& r) {
        r.Set("law0.kind", std::int64_t{0}), r.Set("law0.value", 3.0);
        r.Set("law1.kind", std::int64_t{1}), r.Set("law1.start", 0.0), r.Set("law1.end", 360.0);
        r.Set("law2.kind", std::int64_t{0}), r.Set("law2.value", 30.0);
    });
    ASSERT_EQ(ring->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*ring)->GetLength(), 2 * pi * 3 * std::cos(pi / 6), 1e-4);
    MbCartPoint3D top;
    CurveOf(*ring)->PointOn(0.25, top);
    EXPECT_LT(top.DistanceToPoint({0, 3 * std::cos(pi / 6), 1.5}), 1e-6);

    // Through the curve's interface: the laws as they are kept, and a new one rebuilds it.
    auto* byLaw = QueryInterface<IfCurveByLaw>(static_cast<IfFeature*>(helix.get()));
    ASSERT_NE(byLaw, nullptr);
    EXPECT_EQ(byLaw->GetSystemType(), ls_CylindricSystem);
    EXPECT_EQ(byLaw->GetLaw(IfCurveByLaw::cl_First)->GetKind(), Law::constant);
    EXPECT_FALSE(byLaw->SetSystemType(3));
    Update(*helix, [](PartObject& copy) {
        QueryInterface<IfCurveByLaw>(static_cast<IfFeature*>(&copy))
            ->SetLaw(IfCurveByLaw::cl_First, ConstLaw(10.0));
    });
    EXPECT_NEAR(CurveOf(*helix)->GetLength(), 2 * std::hypot(2 * pi * 10, 2.0), 1e-4);

    // Y and Z by the same parameter u share its interval: Z follows Y; a new interval of Y
    // reaches Z and the curve is rebuilt over it.
    const SPtr<PartObject> linked = law(0, [](ParamRecord& r) {
        r.Set("law0.kind", std::int64_t{0}), r.Set("law0.value", 1.0);
        for (const char* key : {"law1.", "law2."}) {
            const std::string k(key);
            r.Set(k + "kind", std::int64_t{3}), r.Set(k + "parameter", std::wstring(L"u"));
            r.Set(k + "from", 0.0), r.Set(k + "to", 90.0);
        }
        r.Set("law1.expression", std::wstring(L"cos(u)"));
        r.Set("law2.expression", std::wstring(L"sin(u)"));
    });
    auto& links = *QueryInterface<IfCurveByLaw>(static_cast<IfFeature*>(linked.get()));
    std::vector<IfCurveByLaw::ECoordLaw> coords;
    links.LinkIntervals(coords, false);
    EXPECT_EQ(coords, std::vector<IfCurveByLaw::ECoordLaw>{IfCurveByLaw::cl_Third});
    coords = {IfCurveByLaw::cl_Second};
    links.LinkIntervals(coords, true);
    EXPECT_TRUE(coords.empty()); // already the same
    Update(*linked, [](PartObject& copy) {
        auto& edit = *QueryInterface<IfCurveByLaw>(static_cast<IfFeature*>(&copy));
        auto y = edit.GetLaw(IfCurveByLaw::cl_Second);
        static_cast<UserAnaliticLaw&>(*y).to = 180.0;
        edit.SetLaw(IfCurveByLaw::cl_Second, *y);
        std::vector<IfCurveByLaw::ECoordLaw> changed = {IfCurveByLaw::cl_Second};
        edit.LinkIntervals(changed, true);
        EXPECT_EQ(changed, std::vector<IfCurveByLaw::ECoordLaw>{IfCurveByLaw::cl_Third});
    });
    ASSERT_EQ(linked->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*linked)->GetLength(), pi, 1e-4); // half a unit circle at x = 1
    coords = {IfCurveByLaw::cl_First};
    links.LinkIntervals(coords, true);
    EXPECT_TRUE(coords.empty()); // a constant has no interval

    // The curve's own variables, named by its expressions: a radius of 6 through k = r * 3.
    EXPECT_FALSE(links.SetVariable(L"u", L"2"));   // the laws' parameter
    EXPECT_FALSE(links.SetVariable(L"k", L"1/0")); // does not evaluate
    Update(*linked, [](PartObject& copy) {
        auto& edit = *QueryInterface<IfCurveByLaw>(static_cast<IfFeature*>(&copy));
        ASSERT_TRUE(edit.SetVariable(L"r", L"5"));
        ASSERT_TRUE(edit.SetVariable(L"k", L"r*3"));
        ASSERT_TRUE(edit.SetVariable(L"r", L"2")); // a new definition keeps its row
        for (const auto coord : {IfCurveByLaw::cl_Second, IfCurveByLaw::cl_Third}) {
            auto law = edit.GetLaw(coord);
            auto& analytic = static_cast<UserAnaliticLaw&>(*law);
            analytic.expression = L"k*" + analytic.expression;
            edit.SetLaw(coord, analytic);
        }
    });
    ASSERT_EQ(linked->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*linked)->GetLength(), 6.0 * pi, 1e-3);
    const std::optional<IFC_Array<IfParVariable>> rows = links.GetVariables();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->Count(), 2u);
    EXPECT_EQ((*rows)[0]->GetName(), L"r");
    EXPECT_EQ((*rows)[1]->GetExpression(), L"r*3");
    EXPECT_DOUBLE_EQ((*rows)[1]->GetValue(), 6.0);
    EXPECT_FALSE(links.RemoveVariable(L"r")); // k names it
    EXPECT_FALSE(links.RemoveVariable(L"q"));

    EXPECT_EQ(law(3, [](ParamRecord&) {})->GetObjectError(), builderr::BadRecord);
    EXPECT_EQ(law(0, [](ParamRecord& r) { r.Set("law0.kind", std::int64_t{9}); })->GetObjectError(),
              builderr::BadRecord);
    EXPECT_EQ(law(0, [](ParamRecord& r) { r.Set("law0.kind", std::int64_t{1}); })->GetObjectError(),
              builderr::NotDefined);
}

TEST_F(CurvesTest, LineWrappedOntoACylinderIsAHelixAndUnwrapsBack)
{
    AddBody(testkit::CylinderBody, 62);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    const double r = 3.0, turn = 2.0 * std::numbers::pi * r, rise = 5.0;
    // In the XY plane: once round (x) while rising (y).
    const SPtr<PartObject> line =
        AddCurve(model::curve::segmentKind, {{0, 0, 0}, {turn, rise, 0}});
    const auto wrapKind = [&](unsigned kind, PartObject& curve) {
        return Wrap(kind, curve, wall, 1e-6);
    };
    const SPtr<PartObject> helix = wrapKind(model::curve::wrappedKind, *line);
    ASSERT_EQ(helix->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*helix)->GetLength(), std::hypot(turn, rise), 1e-5);
    MbCartPoint3D mid;
    CurveOf(*helix)->PointOn(0.5 * (CurveOf(*helix)->GetTMin() + CurveOf(*helix)->GetTMax()), mid);
    EXPECT_NEAR(std::hypot(mid.x, mid.y), r, 1e-6);

    const SPtr<PartObject> back = wrapKind(model::curve::unwrappedKind, *helix);
    ASSERT_EQ(back->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*back)->GetLength(), std::hypot(turn, rise), 1e-5);
    EXPECT_LT(CurveOf(*back)->GetLimitPoint(2).DistanceToPoint({turn, rise, 0}), 1e-5);
}

// A plane is its own development: a curve moves onto it unstretched and back.
TEST_F(CurvesTest, CurveWrappedOntoAPlaneMovesOntoItAndBack)
{
    AddBody(testkit::CylinderBody, 64);
    double top = 0.0;
    const ObjectRef lid = BodyItem<MbFace>([&](const MbFace& f) {
        MbCartPoint3D at;
        f.GetSurface().PointOn(0, 0, at);
        top = at.z;
        return f.GetSurface().IsPlanar() && at.z > 1.0;
    });
    const SPtr<PartObject> arc = AddCurve(model::curve::arcKind, {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
    const auto wrapKind = [&](unsigned kind, PartObject& curve) {
        return Wrap(kind, curve, lid, 1e-7);
    };
    const SPtr<PartObject> moved = wrapKind(model::curve::wrappedKind, *arc);
    ASSERT_EQ(moved->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> onLid = CurveOf(*moved);
    EXPECT_NEAR(onLid->GetLength(), std::numbers::pi, 1e-6);
    for (int i = 0; i <= 8; ++i) {
        MbCartPoint3D p;
        onLid->PointOn(onLid->GetTMin() + (onLid->GetTMax() - onLid->GetTMin()) * i / 8, p);
        EXPECT_NEAR(p.z, top, 1e-9);
    }
    const SPtr<PartObject> back = wrapKind(model::curve::unwrappedKind, *moved);
    ASSERT_EQ(back->GetObjectError(), builderr::None);
    EXPECT_LT(CurveOf(*back)->GetLimitPoint(1).DistanceToPoint({1, 0, 0}), 1e-7);
    EXPECT_LT(CurveOf(*back)->GetLimitPoint(2).DistanceToPoint({-1, 0, 0}), 1e-7);
}

// A cone develops without stretching: a flat line wraps onto the cone at its length and
// unwraps back onto itself.
TEST_F(CurvesTest, LineWrappedOntoAConeKeepsItsLengthAndUnwrapsBack)
{
    AddBody(testkit::ConeBody, 63);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbConeSurface*>(&f.GetSurface()) != nullptr;
    });
    const SPtr<PartObject> line = AddCurve(model::curve::segmentKind, {{0, 1, 0}, {4, 2, 0}});
    const auto wrapKind = [&](unsigned kind, PartObject& curve) {
        return Wrap(kind, curve, wall, 1e-7);
    };
    const SPtr<PartObject> wrapped = wrapKind(model::curve::wrappedKind, *line);
    ASSERT_EQ(wrapped->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> onCone = CurveOf(*wrapped);
    EXPECT_NEAR(onCone->GetLength(), std::hypot(4.0, 1.0), 1e-6);
    for (int i = 0; i <= 8; ++i) {
        MbCartPoint3D p;
        onCone->PointOn(onCone->GetTMin() + (onCone->GetTMax() - onCone->GetTMin()) * i / 8, p);
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.0 * (1.0 - p.z / 7.0), 1e-6);
    }
    const SPtr<PartObject> back = wrapKind(model::curve::unwrappedKind, *wrapped);
    ASSERT_EQ(back->GetObjectError(), builderr::None);
    EXPECT_LT(CurveOf(*back)->GetLimitPoint(1).DistanceToPoint({0, 1, 0}), 1e-6);
    EXPECT_LT(CurveOf(*back)->GetLimitPoint(2).DistanceToPoint({4, 2, 0}), 1e-6);
    EXPECT_NEAR(CurveOf(*back)->GetLength(), std::hypot(4.0, 1.0), 1e-6);
}

TEST_F(CurvesTest, ExtensionCarriesACurveOnAlongItsTangent)
{
    // A quarter circle of radius 2 from (2, 0) to (0, 2), carried on 3 at each end.
    const double s = std::sqrt(0.5);
    const SPtr<PartObject> arc =
        AddCurve(model::curve::arcKind, {{2, 0, 0}, {2 * s, 2 * s, 0}, {0, 2, 0}});
    const auto extend = [&](double before, double after) {
        ParamRecord record;
        record.Set("ref0", RefTo(*arc));
        record.Set("length1", before);
        record.Set("length2", after);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2374, Names(), &record);
        Add(object);
        return object;
    };
    const SPtr<PartObject> both = extend(3.0, 3.0);
    ASSERT_EQ(both->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*both);
    EXPECT_NEAR(curve->GetLength(), 6.0 + std::numbers::pi, 1e-12);
    EXPECT_LT(curve->GetLimitPoint(1).DistanceToPoint({2, -3, 0}), 1e-12);
    EXPECT_LT(curve->GetLimitPoint(2).DistanceToPoint({-3, 2, 0}), 1e-12);
    EXPECT_EQ(extend(0.0, 0.0)->GetObjectError(), builderr::BadSize);
    EXPECT_EQ(extend(-1.0, 2.0)->GetObjectError(), builderr::BadSize);
    EXPECT_EQ(extend(std::nan(""), 2.0)->GetObjectError(), builderr::NotFinite);
}

TEST_F(CurvesTest, SetsOfCurvesAsWireFrames)
{
    AddBody(testkit::CylinderBody, 63);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    ParamRecord record;
    record.Set("ref0", wall);
    record.Set("countU", std::int64_t{4});
    record.Set("countV", std::int64_t{3});
    const SPtr<PartObject> isoSet = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::curve::isoSetKind, Names(), &record);
    Add(isoSet);
    ASSERT_EQ(isoSet->GetObjectError(), builderr::None);
    const auto* set = dynamic_cast<const MbWireFrame*>(isoSet->GetResult().geometry.get());
    ASSERT_EQ(set->GetEdgesCount(), 7u);
    EXPECT_NEAR(set->GetCurve(0).GetLength(), 7.0, 1e-9);                       // up the wall
    EXPECT_NEAR(set->GetCurve(4).GetLength(), 2 * std::numbers::pi * 3.0, 1e-7); // around it
    EXPECT_NEAR(set->GetCurve(4).GetLimitPoint(1).z, 7.0 / 4.0, 1e-9);

    // A wire frame keeps the geometry of the curves it is given.
    const SPtr<PartObject> frame = model::curve::CreateWireFrame(
        Names(), {SPtr<const MbCurve3D>(&set->GetCurve(0)), SPtr<const MbCurve3D>(
                                                                &set->GetCurve(4))});
    ASSERT_NE(frame, nullptr);
    Add(frame);
    ASSERT_EQ(frame->GetObjectError(), builderr::None);
    const auto* kept = dynamic_cast<const MbWireFrame*>(frame->GetResult().geometry.get());
    ASSERT_EQ(kept->GetEdgesCount(), 2u);
    EXPECT_NEAR(kept->GetCurve(1).GetLength(), 2 * std::numbers::pi * 3.0, 1e-7);

    record.Set("countU", std::int64_t{0});
    record.Set("countV", std::int64_t{0});
    const SPtr<PartObject> none = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::curve::isoSetKind, Names(), &record);
    Add(none);
    EXPECT_EQ(none->GetObjectError(), builderr::NotDefined);
}

TEST_F(CurvesTest, MiddleLineRunsMidwayBetweenTwoCurves)
{
    const SPtr<PartObject> low = AddCurve(model::curve::segmentKind, {{0, 0, 0}, {10, 0, 0}});
    const SPtr<PartObject> high = AddCurve(model::curve::segmentKind, {{10, 4, 2}, {0, 4, 2}});
    const auto middle = [&](bool reversed) {
        ParamRecord record;
        record.Set("ref0", RefTo(*low));
        record.Set("ref1", RefTo(*high));
        record.Set("reversed", reversed);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2440, Names(), &record);
        Add(object);
        return object;
    };
    const SPtr<PartObject> along = middle(true);
    ASSERT_EQ(along->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*along)->GetLength(), 10.0, 1e-6);
    EXPECT_LT(CurveOf(*along)->GetLimitPoint(1).DistanceToPoint({0, 2, 1}), 1e-6);
    // Without turning the second round, the middle shrinks to the point at the centre.
    EXPECT_EQ(middle(false)->GetObjectError(), builderr::Coincident);
}

TEST_F(CurvesTest, SplineOnACylinderStaysOnIt)
{
    AddBody(testkit::CylinderBody, 64);
    const ObjectRef wall = BodyItem<MbFace>([](const MbFace& f) {
        return dynamic_cast<const MbCylinderSurface*>(&f.GetSurface()) != nullptr;
    });
    ParamRecord record;
    record.Set("ref0", wall);
    record.Set("uv", NumberList{10, 10, 30, 60, 50, 20, 80, 90});
    record.Set("tolerance", 1e-6);
    const SPtr<PartObject> spline =
        model::builder::impl::PartObjectRegistrar::Get().Create(2241, Names(), &record);
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*spline);
    for (int i = 0; i <= 20; ++i) {
        MbCartPoint3D p;
        curve->PointOn(curve->GetTMin() + (curve->GetTMax() - curve->GetTMin()) * i / 20.0, p);
        EXPECT_NEAR(std::hypot(p.x, p.y), 3.0, 1e-5);
    }
    record.Set("uv", NumberList{10, 10, 130, 60});
    const SPtr<PartObject> off =
        model::builder::impl::PartObjectRegistrar::Get().Create(2241, Names(), &record);
    Add(off);
    EXPECT_EQ(off->GetObjectError(), builderr::BadSize);
}

TEST_F(CurvesTest, MeshOfTheBodyEnclosesItsVolume)
{
    const auto mesh = [&](double sag) {
        ParamRecord record;
        record.Set("sag", sag);
        SPtr<PartObject> object =
            model::builder::impl::PartObjectRegistrar::Get().Create(2441, Names(), &record);
        Add(object);
        return object;
    };
    EXPECT_EQ(mesh(0.01)->GetObjectError(), builderr::NothingToCut);
    AddBody(testkit::BoxBody, 65);
    const SPtr<PartObject> box = mesh(0.01);
    ASSERT_EQ(box->GetObjectError(), builderr::None);
    const auto* triangles = dynamic_cast<const MbMesh*>(box->GetResult().geometry.get());
    ASSERT_NE(triangles, nullptr);
    EXPECT_EQ(triangles->GetTriangles().size(), 12u);
    // The signed volume of the triangles facing out is the box's.
    double volume = 0.0;
    for (const MbMesh::Triangle& t : triangles->GetTriangles()) {
        const MbVector3D a = triangles->GetPoints()[t[0]] - MbCartPoint3D();
        const MbVector3D b = triangles->GetPoints()[t[1]] - MbCartPoint3D();
        const MbVector3D c = triangles->GetPoints()[t[2]] - MbCartPoint3D();
        volume += a.Dot(b.Cross(c)) / 6.0;
    }
    EXPECT_NEAR(volume, 6000.0, 1e-9);
    EXPECT_EQ(mesh(0.0)->GetObjectError(), builderr::BadSize);
}

TEST_F(CurvesTest, ContourChainsCurvesEndToEnd)
{
    const SPtr<PartObject> a = AddCurve(model::curve::segmentKind, {{0, 0, 0}, {10, 0, 0}});
    const SPtr<PartObject> b = AddCurve(model::curve::segmentKind, {{10, 10, 0}, {10, 0, 0}});
    const SPtr<PartObject> arc =
        AddCurve(model::curve::arcKind, {{10, 10, 0}, {5, 15, 0}, {0, 10, 0}});
    const SPtr<PartObject> apart = AddCurve(model::curve::segmentKind, {{50, 0, 0}, {60, 0, 0}});
    const auto contour = [&](RefList curves) { return AddContour(std::move(curves)); };
    const SPtr<PartObject> chain = contour({RefTo(*a), RefTo(*b), RefTo(*arc)});
    ASSERT_EQ(chain->GetObjectError(), builderr::None);
    EXPECT_NEAR(CurveOf(*chain)->GetLength(), 20.0 + 5.0 * std::numbers::pi, 1e-9);
    EXPECT_LT(CurveOf(*chain)->GetLimitPoint(2).DistanceToPoint({0, 10, 0}), 1e-12);
    EXPECT_EQ(contour({RefTo(*a), RefTo(*apart)})->GetObjectError(), builderr::NoIntersection);
    EXPECT_EQ(contour({})->GetObjectError(), builderr::NotDefined);
}

} // namespace
