#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/IfOriginParamOwner.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/curves/NurbsConditions.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/CurveVertices.h"
#include "wiremodel3d/Curves/PolylineKind.h"
#include "wiremodel3d/Curves/SplineKind.h"
#include "wiremodel3d/Curves/SplineParams.h"
#include "wiremodel3d/Points/PointKind.h"

#include <cmath>
#include <limits>

namespace {

class CurveVerticesTest : public DatumFixture
{
protected:
    template <class Interface> static Interface& As(PartObject& object)
    {
        auto* answer = QueryInterface<Interface>(static_cast<IfFeature*>(&object));
        EXPECT_NE(answer, nullptr);
        return *answer;
    }
    SPtr<PartObject> Arch()
    {
        return model::curve::CreateSpline(Names(), {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}});
    }
    // The unit direction of the built curve where it passes the point.
    static MbVector3D DirectionAt(PartObject& curveObject, const MbCartPoint3D& at)
    {
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&curveObject))->GetCurve();
        EXPECT_NE(curve, nullptr);
        if (!curve)
            return {};
        const double t = model::datum::NearestParam(*curve, at);
        MbCartPoint3D p;
        curve->PointOn(t, p);
        EXPECT_LT(p.DistanceToPoint(at), 1e-7);
        MbVector3D d;
        curve->FirstDer(t, d);
        d.Normalize();
        return d;
    }
};

TEST_F(CurveVerticesTest, PointsCarryWhatTheyHoldThroughInsertAndDelete)
{
    const SPtr<PartObject> spline = Arch();
    auto& line = As<IfCBaseLine3D>(*spline);
    auto& transitions = As<IfCurveTransitions>(*spline);
    ASSERT_EQ(line.GetPointsCount(), 3u);
    ASSERT_TRUE(transitions.SetTransitionKind(1, IfCurveTransitions::byVectors));
    ASSERT_TRUE(transitions.SetVectors(1, {MbVector3D(1, 1, 0)}));
    ASSERT_TRUE(As<IfSplineTangentKinds>(*spline).SetTangentKind(2, 3));

    // A point before the middle one: its condition and the last point's kind move along.
    ASSERT_TRUE(line.InsertPoint(1, TypePointCurve::inPlane, {5, 4, 0}, false));
    EXPECT_EQ(line.GetPointsCount(), 4u);
    EXPECT_EQ(*line.GetPoint(1), MbCartPoint3D(5, 4, 0));
    EXPECT_EQ(line.GetPointType(1), TypePointCurve::inPlane);
    EXPECT_EQ(transitions.GetTransitionKind(1), IfCurveTransitions::none);
    EXPECT_EQ(transitions.GetTransitionKind(2), IfCurveTransitions::byVectors);
    EXPECT_EQ(transitions.GetVectors(2)[0], MbVector3D(1, 1, 0));
    EXPECT_EQ(As<IfSplineTangentKinds>(*spline).GetTangentKind(3), 3);

    ASSERT_TRUE(line.DeletePoint(1));
    EXPECT_EQ(*line.GetPoint(1), MbCartPoint3D(10, 5, 0));
    EXPECT_EQ(transitions.GetTransitionKind(1), IfCurveTransitions::byVectors);
    EXPECT_FALSE(line.DeletePoint(3));
    EXPECT_FALSE(line.InsertPoint(3, TypePointCurve::free, {}, true));

    // Weights of a spline, corner radii of a broken line, one per point.
    double value = 0.0;
    EXPECT_FALSE(line.GetValue(0, value));
    ASSERT_TRUE(line.SetValue(1, 2.5));
    EXPECT_TRUE(line.GetValue(0, value));
    EXPECT_EQ(value, 1.0);
    line.AddPoint(TypePointCurve::free, {30, 5, 0});
    EXPECT_TRUE(line.GetValue(3, value));
    EXPECT_EQ(value, 1.0);

    // Where a point may go: apart from what would be its neighbours, finite.
    EXPECT_TRUE(line.CanPutPoint(1, {10, 5, 0}));
    EXPECT_FALSE(line.CanPutPoint(1, {0, 0, 0}));
    EXPECT_FALSE(line.CanPutPoint(-1, {30, 5, 0})); // beside the last point
    EXPECT_TRUE(line.CanPutPoint(-1, {0, 0, 0}));   // an open curve's ends do not meet
    EXPECT_FALSE(line.CanPutPoint(4, {1, 1, 1}));
    EXPECT_FALSE(line.CanPutPoint(0, {std::numeric_limits<double>::quiet_NaN(), 0, 0}));
    line.SetClosed(true);
    EXPECT_FALSE(line.CanPutPoint(-1, {0, 0, 0})); // closing onto the first point

    const SPtr<PartObject> broken =
        model::curve::CreatePolyline(Names(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 2, 0});
    auto& corners = As<IfCBaseLine3D>(*broken);
    ASSERT_TRUE(corners.GetValue(1, value));
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(broken.get())), nullptr);
    corners.SetClosed(true);
    EXPECT_TRUE(corners.IsClosed());
}

TEST_F(CurveVerticesTest, SplineKeepsTheTangentsOfItsPoints)
{
    const SPtr<PartObject> free = Arch();
    Add(free);
    const MbVector3D freeDirection = DirectionAt(*free, {10, 5, 0});
    EXPECT_NEAR(freeDirection.y, 0.0, 1e-9); // symmetric: level at the top

    const SPtr<PartObject> slanted = Arch();
    auto& transitions = As<IfCurveTransitions>(*slanted);
    transitions.SetTransitionKind(1, IfCurveTransitions::byVectors);
    transitions.SetVectors(1, {MbVector3D(1, 1, 0), MbVector3D(), MbVector3D()});
    Add(slanted);
    ASSERT_EQ(slanted->GetObjectError(), builderr::None);
    const MbVector3D d = DirectionAt(*slanted, {10, 5, 0});
    EXPECT_NEAR(d.x, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(d.y, std::sqrt(0.5), 1e-9);

    // The direction from a vector definition, turned round by the point's reverse flag.
    const SPtr<PartObject> upward = Arch();
    auto& upTransitions = As<IfCurveTransitions>(*upward);
    upTransitions.SetTransitionKind(0, IfCurveTransitions::byVectors);
    upTransitions.SetReverse(0, true);
    auto* owner = QueryInterface<IfCVector3DOwner>(&upTransitions);
    ASSERT_NE(owner, nullptr);
    CVector3DParamCoeff coeff;
    coeff.SetCoeff({0, 0, 1});
    ASSERT_TRUE(owner->SetTmpVectorParam({0, 0}, &coeff));
    EXPECT_EQ(owner->GetVectorParam({0, 0})->GetType(), Vector3DParamType::coeff);
    Add(upward);
    ASSERT_EQ(upward->GetObjectError(), builderr::None);
    EXPECT_NEAR(DirectionAt(*upward, {0, 0, 0}).z, -1.0, 1e-9);
}

MbCartPoint3D NearestPoint(const MbCurve3D& curve, const MbCartPoint3D& p)
{
    MbCartPoint3D at;
    curve.PointOn(model::datum::NearestParam(curve, p), at);
    return at;
}

// The curvature vector of a curve at t: towards the centre, its length the curvature.
MbVector3D CurvatureVector(const MbCurve3D& curve, double t)
{
    MbVector3D d1;
    curve.FirstDer(t, d1);
    const MbVector3D d2 = SecondDerivative(curve, t);
    const double speed = d1.Length();
    MbVector3D unit = d1;
    unit.Normalize();
    return (d2 - unit * d2.Dot(unit)) * (1.0 / (speed * speed));
}

// The curve at t runs at the tangent (its length the speed) with the curvature vector's part
// across it.
void ExpectCondition(const MbCurve3D& curve, double t, const MbVector3D& tangent,
                     const MbVector3D& curvature)
{
    MbVector3D d1;
    curve.FirstDer(t, d1);
    EXPECT_LT((d1 - tangent).Length(), 1e-9);
    MbVector3D unit = tangent;
    unit.Normalize();
    const MbVector3D expected = curvature - unit * curvature.Dot(unit);
    EXPECT_LT((CurvatureVector(curve, t) - expected).Length(), 1e-9);
}

TEST_F(CurveVerticesTest, CurvatureAtAPointIsMetOnBothSides)
{
    const struct
    {
        const char* what;
        std::size_t index;
        MbCartPoint3D at;
        MbVector3D tangent, curvature;
    } cases[] = {
        {"inner point", 1, {10, 5, 0}, {8, 0, 0}, {0, -0.1, 0}},
        {"inner point, slanted", 1, {10, 5, 0}, {3, 3, 1}, {0.02, -0.05, 0.03}},
        {"first point", 0, {0, 0, 0}, {0, 5, 0}, {0.2, 0, 0}},
        {"last point", 2, {20, 0, 0}, {4, -4, 0}, {-0.03, -0.03, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spline = Arch();
        auto& t = As<IfCurveTransitions>(*spline);
        ASSERT_TRUE(t.SetTransitionKind(c.index, IfCurveTransitions::byVectors));
        ASSERT_TRUE(t.SetVectors(c.index, {c.tangent, c.curvature, MbVector3D()}));
        Add(spline);
        ASSERT_EQ(spline->GetObjectError(), builderr::None);
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
        // Through every point still.
        for (const MbCartPoint3D& p : {MbCartPoint3D(0, 0, 0), MbCartPoint3D(10, 5, 0),
                                       MbCartPoint3D(20, 0, 0)})
            EXPECT_LT(NearestPoint(*curve, p).DistanceToPoint(p), 1e-9);
        const double at = model::datum::NearestParam(*curve, c.at);
        ExpectCondition(*curve, at, c.tangent, c.curvature);
        // C2: the curvature does not jump across the point.
        const double h = 1e-6;
        const double lo = std::max(curve->GetTMin(), at - h), hi = std::min(curve->GetTMax(), at + h);
        EXPECT_LT((CurvatureVector(*curve, lo) - CurvatureVector(*curve, hi)).Length(), 1e-6);
    }
}

// A centre of curvature bends the spline towards it, at 1 / its distance; a point's definition
// places the point; resetting a condition keeps what the point holds.
TEST_F(CurveVerticesTest, CentresAndDefinitionsOfPoints)
{
    const SPtr<PartObject> spline = Arch();
    auto& t = As<IfCurveTransitions>(*spline);
    auto& line = As<IfCBaseLine3D>(*spline);
    ASSERT_TRUE(t.SetTransitionKind(1, IfCurveTransitions::byVectors));
    ASSERT_TRUE(t.SetVectors(1, {MbVector3D(8, 0, 0), MbVector3D(0, 1, 0)}));
    const CPoint3DParamCoord centre(MbCartPoint3D(10, 0, 0));
    ASSERT_TRUE(t.SetCentreParam(1, &centre));
    EXPECT_FALSE(t.SetCentreParam(0, &centre)); // no condition there
    const CPoint3DParamCoord defined(MbCartPoint3D(20, 3, 0));
    ASSERT_TRUE(line.SetPointParam(2, &defined));
    ASSERT_TRUE(line.SetSupport(0, RefTo(*model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D())))));
    ASSERT_TRUE(t.SetTransitionKind(0, IfCurveTransitions::byVectors));
    EXPECT_TRUE(line.GetSupport(0)); // the condition began afresh, the support stayed
    ASSERT_TRUE(line.SetSupport(0, std::nullopt));
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
    EXPECT_LT(curve->GetLimitPoint(2).DistanceToPoint({20, 3, 0}), 1e-9);
    const double at = model::datum::NearestParam(*curve, {10, 5, 0});
    EXPECT_LT((CurvatureVector(*curve, at) - MbVector3D(0, -0.2, 0)).Length(), 1e-9);
    EXPECT_EQ(line.GetPointParam(2)->GetType(), Point3DParamType::coord);

    // A centre on the point itself has no finite curvature.
    Update(*spline, [](PartObject& copy) {
        const CPoint3DParamCoord onPoint(MbCartPoint3D(10, 5, 0));
        As<IfCurveTransitions>(copy).SetCentreParam(1, &onPoint);
    });
    EXPECT_EQ(spline->GetObjectError(), builderr::Coincident);
}

// A closed spline stays smooth through its seam and meets its conditions, the seam's point too.
TEST_F(CurveVerticesTest, ClosedSplineMeetsCurvaturesAtItsPoints)
{
    const std::vector<MbCartPoint3D> points = {{0, 0, 0}, {10, -2, 1}, {14, 8, 0}, {3, 11, -1}};
    const struct
    {
        std::size_t index;
        MbVector3D tangent, curvature;
    } conditions[] = {{0, {2, -6, 0}, {0.05, 0.02, 0}}, {2, {-9, 3, 1}, {-0.04, -0.1, 0.02}}};
    const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points, true);
    auto& t = As<IfCurveTransitions>(*spline);
    for (const auto& c : conditions) {
        t.SetTransitionKind(c.index, IfCurveTransitions::byVectors);
        t.SetVectors(c.index, {c.tangent, c.curvature});
    }
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
    ASSERT_TRUE(curve->IsClosed());
    for (const MbCartPoint3D& p : points)
        EXPECT_LT(NearestPoint(*curve, p).DistanceToPoint(p), 1e-9);
    for (const auto& c : conditions) {
        SCOPED_TRACE(c.index);
        ExpectCondition(*curve, model::datum::NearestParam(*curve, points[c.index]), c.tangent,
                        c.curvature);
    }
    // Through the seam: the same first and second derivatives at both ends.
    MbVector3D start, end;
    curve->FirstDer(curve->GetTMin(), start);
    curve->FirstDer(curve->GetTMax(), end);
    EXPECT_LT((start - end).Length(), 1e-9);
    EXPECT_LT((SecondDerivative(*curve, curve->GetTMin()) - SecondDerivative(*curve, curve->GetTMax()))
                  .Length(),
              1e-7);
}

TEST_F(CurveVerticesTest, SplineByPolesLeavesItsEndsAsAsked)
{
    const std::vector<MbCartPoint3D> poles = {{0, 0, 0}, {5, 8, 0}, {12, 9, 2}, {20, 4, 3},
                                              {26, 0, 0}};
    const MbVector3D startTangent(0, 0, 30), startCurvature(0.05, 0, 0), endTangent(20, -5, 0);
    const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), poles);
    ParamRecord record = spline->GetRecord();
    record.Set("byPoles", true);
    record.Set("weights", NumberList{1, 2, 0.5, 1, 1});
    spline->SetRecord(record);
    auto& t = As<IfCurveTransitions>(*spline);
    t.SetTransitionKind(0, IfCurveTransitions::byVectors);
    t.SetVectors(0, {startTangent, startCurvature});
    t.SetTransitionKind(4, IfCurveTransitions::byVectors);
    t.SetVectors(4, {endTangent});
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const auto& curve = dynamic_cast<const MbNurbs3D&>(
        *QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve());
    EXPECT_LT(curve.GetLimitPoint(1).DistanceToPoint(poles.front()), 1e-12);
    EXPECT_LT(curve.GetLimitPoint(2).DistanceToPoint(poles.back()), 1e-12);
    MbVector3D d1;
    curve.FirstDer(curve.GetTMin(), d1);
    EXPECT_LT((d1 - startTangent).Length(), 1e-9);
    EXPECT_LT((CurvatureVector(curve, curve.GetTMin()) - startCurvature).Length(), 1e-9);
    curve.FirstDer(curve.GetTMax(), d1);
    EXPECT_LT((d1 - endTangent).Length(), 1e-9);
    // Only the driven poles moved: the second, the third and the one before the last.
    EXPECT_EQ(curve.GetPole(0), poles[0]);
    EXPECT_EQ(curve.GetPole(4), poles[4]);
    EXPECT_NE(curve.GetPole(1), poles[1]);
    EXPECT_NE(curve.GetPole(2), poles[2]);
    EXPECT_NE(curve.GetPole(3), poles[3]);
}

TEST_F(CurveVerticesTest, SmoothedSplinePassesItsTangentPoints)
{
    std::vector<MbCartPoint3D> points;
    for (int i = 0; i < 40; ++i)
        points.emplace_back(i * 10.0, 5.0 * std::sin(i), 2.0 * std::cos(0.5 * i));
    const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points);
    ParamRecord record = spline->GetRecord();
    record.Set("smoothing", true);
    record.Set("smoothTolerance", 0.5);
    spline->SetRecord(record);
    auto& t = As<IfCurveTransitions>(*spline);
    const std::pair<std::size_t, MbVector3D> conditions[] = {
        {0, {1, 1, 0}}, {10, {1, 0, 0.5}}, {39, {2, -1, 0}}};
    for (const auto& [index, tangent] : conditions) {
        t.SetTransitionKind(index, IfCurveTransitions::byVectors);
        t.SetVectors(index, {tangent});
    }
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const SPtr<const MbCurve3D> curve =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
    for (const MbCartPoint3D& p : points)
        EXPECT_LT(NearestPoint(*curve, p).DistanceToPoint(p), 0.5 + 1e-6);
    for (const auto& [index, tangent] : conditions) {
        SCOPED_TRACE(index);
        MbVector3D unit = tangent;
        unit.Normalize();
        EXPECT_LT((DirectionAt(*spline, points[index]) - unit).Length(), 1e-6);
    }
}

// The spline's own parameters: poles or points, order, and its smoothing with the deviations its
// curve reaches.
TEST_F(CurveVerticesTest, SplineParametersAndSmoothingDeviations)
{
    std::vector<MbCartPoint3D> points;
    for (int i = 0; i < 30; ++i)
        points.emplace_back(i * 10.0, 5.0 * std::sin(i), 0.0);
    const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points);
    auto& params = As<IfSplineParams>(*spline);
    EXPECT_FALSE(params.IsOnPoles());
    EXPECT_EQ(params.GetOrder(), 4);
    EXPECT_TRUE(params.HasSmoothingParams());
    EXPECT_FALSE(params.GetSmoothing().meanDeviation); // nothing built yet
    SplineSmoothing smoothing;
    smoothing.on = true;
    smoothing.accuracy = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(params.SetSmoothing(smoothing));
    smoothing.accuracy = 2.0;
    smoothing.vertexFlags = {{true, false}, {false, true}};
    ASSERT_TRUE(params.SetSmoothing(smoothing));
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    const SplineSmoothing reached = params.GetSmoothing();
    EXPECT_TRUE(reached.on);
    EXPECT_EQ(reached.accuracy, 2.0);
    EXPECT_EQ(reached.vertexFlags, smoothing.vertexFlags);
    ASSERT_TRUE(reached.meanDeviation);
    EXPECT_GT(reached.maxDeviation, 1e-3); // a smoothed curve leaves the points
    EXPECT_LE(reached.maxDeviation, 2.0 + 1e-6);
    EXPECT_LE(*reached.meanDeviation, reached.maxDeviation);
    const SPtr<const MbCurve3D> curve =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
    const MbCartPoint3D& far = points[static_cast<std::size_t>(reached.maxDeviationVertex)];
    EXPECT_NEAR(NearestPoint(*curve, far).DistanceToPoint(far), reached.maxDeviation, 1e-9);

    params.SetOnPoles(true);
    params.SetOrder(5);
    EXPECT_TRUE(params.IsOnPoles());
    EXPECT_EQ(params.GetOrder(), 5);
    EXPECT_FALSE(params.HasSmoothingParams());
    EXPECT_FALSE(params.SetSmoothing(smoothing));
    EXPECT_FALSE(params.ExcludesTransitions());
    As<IfCBaseLine3D>(*spline).SetClosed(true);
    EXPECT_TRUE(params.ExcludesTransitions()); // a closed curve by poles has no ends to drive
}

TEST_F(CurveVerticesTest, ConditionsItCannotKeepAndCurvatureFaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto byPoles = [](PartObject& o, std::int64_t order) {
        ParamRecord record = o.GetRecord();
        record.Set("byPoles", true);
        record.Set("order", order);
        o.SetRecord(record);
    };
    const struct
    {
        const char* what;
        std::function<void(PartObject&)> set;
        unsigned code;
    } cases[] = {
        {"on a surface", [](PartObject& o) {
             As<IfCurveTransitions>(o).SetTransitionKind(1, IfCurveTransitions::onSurface);
         }, builderr::NotSupported},
        {"a tangent inside a curve by poles", [&](PartObject& o) {
             auto& t = As<IfCurveTransitions>(o);
             t.SetTransitionKind(1, IfCurveTransitions::byVectors);
             t.SetVectors(1, {MbVector3D(1, 0, 0)});
             byPoles(o, 3);
         }, builderr::NotSupported},
        {"both ends driving one pole", [&](PartObject& o) {
             auto& t = As<IfCurveTransitions>(o);
             t.SetTransitionKind(0, IfCurveTransitions::byVectors);
             t.SetVectors(0, {MbVector3D(1, 0, 0)});
             t.SetTransitionKind(2, IfCurveTransitions::byVectors);
             t.SetVectors(2, {MbVector3D(1, 0, 0)});
             byPoles(o, 3);
         }, builderr::NotSupported},
        {"a curvature on poles of degree 1", [&](PartObject& o) {
             auto& t = As<IfCurveTransitions>(o);
             t.SetTransitionKind(0, IfCurveTransitions::byVectors);
             t.SetVectors(0, {MbVector3D(1, 0, 0), MbVector3D(0, 1, 0)});
             byPoles(o, 2);
         }, builderr::NotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spline = Arch();
        c.set(*spline);
        Add(spline);
        EXPECT_EQ(spline->GetObjectError(), c.code);
        EXPECT_EQ(spline->GetResult().geometry, nullptr);
    }

    const SPtr<PartObject> spline = Arch();
    auto& t = As<IfCurveTransitions>(*spline);
    EXPECT_FALSE(t.SetVectors(1, {MbVector3D(1, 0, 0)})); // no condition there yet
    t.SetTransitionKind(1, IfCurveTransitions::byVectors);
    EXPECT_FALSE(t.SetVectors(1, {MbVector3D(nan, 0, 0)}));
    t.SetVectors(1, {MbVector3D(1, 0, 0), MbVector3D()});
    EXPECT_FALSE(t.GetCurvatureCentre(1, {10, 5, 0})); // straight: no centre
    EXPECT_FALSE(t.SetCurvatureRadius(1, 2.0));        // no direction to keep
    t.SetVectors(1, {MbVector3D(1, 0, 0), MbVector3D(0, -3, 0)});
    for (double bad : {0.0, -1.0, nan, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(t.SetCurvatureRadius(1, bad)) << bad;
    ASSERT_TRUE(t.SetCurvatureRadius(1, 2.0));
    EXPECT_NEAR(t.GetVectors(1)[1].y, -0.5, 1e-15);
    EXPECT_LT(t.GetCurvatureCentre(1, {10, 5, 0})->DistanceToPoint({10, 3, 0}), 1e-12);
    EXPECT_TRUE(t.AnySet());
    t.ResetAll();
    EXPECT_FALSE(t.AnySet());
}

// A point bound to a point object follows it; the curve fails on a support it cannot use.
TEST_F(CurveVerticesTest, BoundPointsFollowTheirSupports)
{
    const SPtr<PartObject> anchor = model::point::Create(Names(), CPoint3DParamCoord({4, 6, 0}));
    Add(anchor);
    const ObjectRef bound = RefTo(*anchor);
    const auto passes = [](PartObject& curveObject, const MbCartPoint3D& at) {
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&curveObject))->GetCurve();
        if (!curve)
            return false;
        MbCartPoint3D p;
        curve->PointOn(model::datum::NearestParam(*curve, at), p);
        return p.DistanceToPoint(at) < 1e-7;
    };
    for (const SPtr<PartObject>& curve :
         {Arch(), model::curve::CreatePolyline(Names(), {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}})}) {
        auto& line = As<IfCBaseLine3D>(*curve);
        ASSERT_TRUE(line.SetSupport(1, bound));
        EXPECT_FALSE(line.SetSupport(3, bound));
        // Inserting before it carries the support along.
        ASSERT_TRUE(line.InsertPoint(0, TypePointCurve::free, {-5, 0, 0}, true));
        EXPECT_FALSE(line.GetSupport(1));
        ASSERT_EQ(line.GetSupport(2), bound);
        Add(curve);
        ASSERT_EQ(curve->GetObjectError(), builderr::None);
        EXPECT_TRUE(passes(*curve, {4, 6, 0}));
        EXPECT_FALSE(passes(*curve, {10, 5, 0}));

        Update(*anchor, [](PartObject& copy) {
            As<IfOriginParamOwner>(copy).SetOriginParam(std::make_unique<CPoint3DParamCoord>(MbCartPoint3D(6, 8, 0)));
        });
        EXPECT_TRUE(passes(*curve, {6, 8, 0}));

        // On a plane (ZX), the point nearest its coordinates.
        Update(*curve, [&](PartObject& copy) {
            As<IfCBaseLine3D>(copy).SetSupport(2, RefTo(Top().GetDefaultObject(1)));
        });
        ASSERT_EQ(curve->GetObjectError(), builderr::None);
        EXPECT_TRUE(passes(*curve, {10, 0, 0}));
        // Freed, the point is back at its coordinates.
        Update(*curve, [&](PartObject& copy) { EXPECT_TRUE(As<IfCBaseLine3D>(copy).ResetSupport(2)); });
        ASSERT_EQ(curve->GetObjectError(), builderr::None);
        EXPECT_TRUE(passes(*curve, {10, 5, 0}));
        Update(*anchor, [](PartObject& copy) {
            As<IfOriginParamOwner>(copy).SetOriginParam(std::make_unique<CPoint3DParamCoord>(MbCartPoint3D(4, 6, 0)));
        });
    }
}

} // namespace
