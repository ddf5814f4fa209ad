#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/IfOriginParamOwner.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/CurveVertices.h"
#include "wiremodel3d/Curves/PolylineKind.h"
#include "wiremodel3d/Curves/SplineKind.h"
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
    ASSERT_TRUE(owner->SetVectorParam({0, 0}, &coeff));
    EXPECT_EQ(owner->GetVectorParam({0, 0})->GetType(), Vector3DParamType::coeff);
    Add(upward);
    ASSERT_EQ(upward->GetObjectError(), builderr::None);
    EXPECT_NEAR(DirectionAt(*upward, {0, 0, 0}).z, -1.0, 1e-9);
}

TEST_F(CurveVerticesTest, ConditionsItCannotKeepAndCurvatureFaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* what;
        std::function<void(PartObject&)> set;
        unsigned code;
    } cases[] = {
        {"a curvature", [](PartObject& o) {
             auto& t = As<IfCurveTransitions>(o);
             t.SetTransitionKind(1, IfCurveTransitions::byVectors);
             t.SetVectors(1, {MbVector3D(1, 0, 0), MbVector3D(0, -0.1, 0)});
         }, builderr::NotSupported},
        {"by two objects", [](PartObject& o) {
             As<IfCurveTransitions>(o).SetTransitionKind(1, IfCurveTransitions::byObjects);
         }, builderr::NotSupported},
        {"a tangent on poles", [](PartObject& o) {
             auto& t = As<IfCurveTransitions>(o);
             t.SetTransitionKind(0, IfCurveTransitions::byVectors);
             t.SetVectors(0, {MbVector3D(1, 0, 0)});
             ParamRecord record = o.GetRecord();
             record.Set("byPoles", true);
             record.Set("order", std::int64_t{3});
             o.SetRecord(record);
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

        // A plane is no point.
        Update(*curve, [&](PartObject& copy) {
            As<IfCBaseLine3D>(copy).SetSupport(2, RefTo(Top().GetDefaultObject(0)));
        });
        EXPECT_EQ(curve->GetObjectError(), builderr::NotSupported);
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
