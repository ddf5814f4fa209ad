#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ObjectCS.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/curves/MbWireFrame.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/SplineKind.h"

#include <cmath>
#include <limits>

namespace {

class SplinesTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddSpline(const std::vector<MbCartPoint3D>& points, bool closed,
                               const std::function<void(ParamRecord&)>& more = {})
    {
        SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points, closed);
        if (more) {
            ParamRecord record = spline->GetRecord();
            more(record);
            spline->SetRecord(record);
        }
        Add(spline);
        return spline;
    }
    static SPtr<const MbCurve3D> CurveOf(PartObject& object)
    {
        return QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&object))->GetCurve();
    }
    // The distance from the point to the curve: the nearest of a dense sampling, refined by
    // ternary search between its neighbours.
    static double Distance(const MbCurve3D& curve, const MbCartPoint3D& p)
    {
        const auto at = [&](double t) {
            MbCartPoint3D q;
            curve.PointOn(t, q);
            return q.DistanceToPoint(p);
        };
        const int n = 4000;
        const double t0 = curve.GetTMin(), step = (curve.GetTMax() - t0) / n;
        int best = 0;
        for (int i = 1; i <= n; ++i)
            if (at(t0 + step * i) < at(t0 + step * best))
                best = i;
        double lo = t0 + step * std::max(best - 1, 0), hi = t0 + step * std::min(best + 1, n);
        for (int k = 0; k < 200; ++k) {
            const double a = lo + (hi - lo) / 3.0, b = hi - (hi - lo) / 3.0;
            (at(a) < at(b) ? hi : lo) = at(a) < at(b) ? b : a;
        }
        return at(0.5 * (lo + hi));
    }
};

std::vector<MbCartPoint3D> Wave(std::size_t count)
{
    std::vector<MbCartPoint3D> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i);
        points.emplace_back(t * 10.0, 5.0 * std::sin(t), 2.0 * std::cos(0.5 * t));
    }
    return points;
}

TEST_F(SplinesTest, SplineThroughItsPointsInItsOwnCoordinates)
{
    const std::vector<MbCartPoint3D> points = Wave(7);
    const MbPlacement3D place({5, 6, 7}, MbVector3D(1, 1, 0));
    const SPtr<PartObject> spline = AddSpline(points, false, [&](ParamRecord& record) {
        record.Set("placement", place);
    });
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*spline);
    ASSERT_NE(curve, nullptr);
    // The curve passes through each point, carried out of the curve's system.
    for (const MbCartPoint3D& p : points)
        EXPECT_LT(Distance(*curve, place.PointOn(p.x, p.y, p.z)), 1e-9);
    EXPECT_LT(curve->GetLimitPoint(1).DistanceToPoint(place.PointOn(0, 0, 2)), 1e-9);

    // Its own system, as commands read it, carries its points into the part.
    const auto* cs = QueryInterface<IfObjectCS>(static_cast<IfFeature*>(spline.get()));
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->GetPlacement(), place);
    MbCartPoint3D first = points[0];
    EXPECT_LT(first.Transform(cs->GetMatrixFrom()).DistanceToPoint(curve->GetLimitPoint(1)),
              1e-9);

    const SPtr<PartObject> closed = AddSpline(points, true);
    ASSERT_EQ(closed->GetObjectError(), builderr::None);
    EXPECT_TRUE(CurveOf(*closed)->IsClosed());
}

TEST_F(SplinesTest, RationalQuadraticByPolesIsAQuarterCircle)
{
    const SPtr<PartObject> arc = AddSpline({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false,
                                           [](ParamRecord& record) {
                                               record.Set("byPoles", true);
                                               record.Set("order", std::int64_t{3});
                                               record.Set("weights",
                                                          NumberList{1.0, std::sqrt(0.5), 1.0});
                                           });
    ASSERT_EQ(arc->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve = CurveOf(*arc);
    for (int i = 0; i <= 16; ++i) {
        MbCartPoint3D p;
        curve->PointOn(curve->GetTMin() + (curve->GetTMax() - curve->GetTMin()) * i / 16.0, p);
        EXPECT_NEAR(p.DistanceToPoint({0, 0, 0}), 1.0, 1e-12);
    }
    EXPECT_NEAR(curve->GetLength(), std::acos(-1.0) / 2.0, 1e-9);
}

TEST_F(SplinesTest, SmoothingKeepsWithinItsTolerance)
{
    std::vector<MbCartPoint3D> points = Wave(40);
    const SPtr<PartObject> smooth = AddSpline(points, false, [](ParamRecord& record) {
        record.Set("smoothing", true);
        record.Set("smoothTolerance", 0.5);
    });
    ASSERT_EQ(smooth->GetObjectError(), builderr::None);
    for (const MbCartPoint3D& p : points)
        EXPECT_LT(Distance(*CurveOf(*smooth), p), 0.5 + 1e-3);
}

TEST_F(SplinesTest, SeveralSplinesInOneObject)
{
    ParamRecord record;
    record.Set("splineCount", std::int64_t{2});
    record.Set("spline0.points", NumberList{0, 0, 0, 5, 2, 0, 10, 0, 0});
    record.Set("spline1.points", NumberList{0, 0, 5, 5, 2, 5, 10, 0, 5, 15, 3, 5});
    const SPtr<PartObject> splines = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::curve::multiSplinesKind, Names(), &record);
    Add(splines);
    ASSERT_EQ(splines->GetObjectError(), builderr::None);
    const auto* frame = dynamic_cast<const MbWireFrame*>(splines->GetResult().geometry.get());
    ASSERT_EQ(frame->GetEdgesCount(), 2u);
    EXPECT_LT(frame->GetCurve(1).GetLimitPoint(2).DistanceToPoint({15, 3, 5}), 1e-9);

    record.Set("spline1.points", NumberList{0, 0, 5, 0, 0, 5});
    const SPtr<PartObject> broken = model::builder::impl::PartObjectRegistrar::Get().Create(
        model::curve::multiSplinesKind, Names(), &record);
    Add(broken);
    EXPECT_EQ(broken->GetObjectError(), builderr::Coincident);
}

TEST_F(SplinesTest, HostileSplinesNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        std::vector<MbCartPoint3D> points;
        std::function<void(ParamRecord&)> more;
        unsigned code;
    } cases[] = {
        {"no points", {}, {}, builderr::NotDefined},
        {"one point", {{1, 2, 3}}, {}, builderr::NotDefined},
        {"a point twice in a row", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {},
         builderr::Coincident},
        {"NaN", {{0, 0, 0}, {nan, 0, 0}, {2, 1, 0}}, {}, builderr::NotFinite},
        {"a million points", std::vector<MbCartPoint3D>(1000000), {}, builderr::BadSize},
        {"order past the poles", {{0, 0, 0}, {1, 0, 0}},
         [](ParamRecord& r) {
             r.Set("byPoles", true);
             r.Set("order", std::int64_t{4});
         },
         builderr::BadRecord},
        {"a weight of 0", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}},
         [](ParamRecord& r) {
             r.Set("byPoles", true);
             r.Set("order", std::int64_t{3});
             r.Set("weights", NumberList{1, 0, 1});
         },
         builderr::BadRecord},
        {"smoothing without tolerance", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}},
         [](ParamRecord& r) { r.Set("smoothing", true); }, builderr::BadRecord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spline = AddSpline(c.points, false, c.more);
        EXPECT_EQ(spline->GetObjectError(), c.code);
        EXPECT_EQ(CurveOf(*spline), nullptr);
    }
}

} // namespace
