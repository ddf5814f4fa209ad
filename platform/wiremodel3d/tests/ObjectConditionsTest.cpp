#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/curves/NurbsConditions.h"
#include "geomix/operations/FacePoints.h"
#include "geomix/surfaces/MbSurface.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CurveFunctions.h"
#include "wiremodel3d/Curves/CurveVertices.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"
#include "wiremodel3d/Curves/SplineOnSurfaceFacet.h"
#include "wiremodel3d/Points/PointKind.h"
#include "wiremodel3d/Curves/SplineKind.h"

#include <cmath>

namespace {

// Splines bound to the objects of the box of 10 x 20 x 30 at the origin and the cylinder of
// radius 3, height 7 at (100, 0, 0).
class ObjectConditionsTest : public DatumFixture
{
protected:
    void SetUp() override
    {
        AddBody(testkit::BoxAndCylinderBody, 31);
        topCircle = BodyItem<MbCurveEdge>([this](const MbCurveEdge& e) {
            const SPtr<const MbCurve3D> curve = e.GetCurve();
            const bool found = curve && dynamic_cast<const MbArc3D*>(curve.get()) &&
                               std::abs(curve->GetLimitPoint(1).z - 7.0) < 1e-9;
            if (found)
                circle = curve;
            return found;
        });
        boxTop = BodyItem<MbFace>([](const MbFace& f) {
            MbCartPoint3D at;
            f.GetSurface().PointOn(0, 0, at);
            return f.GetSurface().IsPlanar() && std::abs(at.z - 30.0) < 1e-9;
        });
        side = BodyItem<MbFace>([](const MbFace& f) {
            MbCartPoint3D at;
            f.GetSurface().PointOn(0, 0, at);
            return !f.GetSurface().IsPlanar() && at.x > 50.0;
        });
        xy = RefTo(Top().GetDefaultObject(0));
    }

    // A spline through the points with the condition by objects at point `index`.
    SPtr<PartObject> Bound(const std::vector<MbCartPoint3D>& points, std::size_t index,
                           const ObjectRef& bound, std::int64_t form, bool along, bool reverse,
                           std::optional<ObjectRef> limit = std::nullopt)
    {
        const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points);
        auto& t = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
        t.SetTransitionKind(index, IfCurveTransitions::byObjects);
        t.SetRefObject(index, 0, bound);
        t.SetRefObject(index, 1, limit);
        t.SetForm(index, form);
        t.SetVectorFlag(index, -1, along);
        t.SetReverse(index, reverse);
        Add(spline);
        return spline;
    }
    struct Derivatives
    {
        MbVector3D first, curvature;
    };
    static Derivatives At(PartObject& spline, bool start)
    {
        EXPECT_EQ(spline.GetObjectError(), builderr::None);
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&spline))->GetCurve();
        if (!curve)
            return {};
        const double t = start ? curve->GetTMin() : curve->GetTMax();
        Derivatives d;
        curve->FirstDer(t, d.first);
        const MbVector3D d2 = SecondDerivative(*curve, t);
        MbVector3D unit = d.first;
        unit.Normalize();
        d.curvature = (d2 - unit * d2.Dot(unit)) * (1.0 / d.first.Dot(d.first));
        return d;
    }

    // A spline by poles of order 5 whose first point's condition by objects runs along its
    // bound object, reversed (leaving it).
    SPtr<PartObject> ByPolesBound(const std::vector<MbCartPoint3D>& poles, const ObjectRef& bound,
                                  std::int64_t form, std::optional<ObjectRef> limit = std::nullopt)
    {
        const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), poles);
        ParamRecord record = spline->GetRecord();
        record.Set("byPoles", true);
        record.Set("order", std::int64_t{5});
        spline->SetRecord(record);
        auto& t = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
        t.SetTransitionKind(0, IfCurveTransitions::byObjects);
        t.SetRefObject(0, 0, bound);
        t.SetRefObject(0, 1, limit);
        t.SetForm(0, form);
        t.SetVectorFlag(0, -1, true);
        t.SetReverse(0, true);
        Add(spline);
        EXPECT_EQ(spline->GetObjectError(), builderr::None);
        return spline;
    }
    // The change of the spline's curvature vector along its arc at its start (one-sided).
    static MbVector3D CurvatureChangeAtStart(PartObject& spline)
    {
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&spline))->GetCurve();
        if (!curve)
            return {};
        const auto k = [&](double t) {
            MbVector3D d1;
            curve->FirstDer(t, d1);
            const MbVector3D d2 = SecondDerivative(*curve, t);
            return (d2 - d1 * (d2.Dot(d1) / d1.Dot(d1))) * (1.0 / d1.Dot(d1));
        };
        const double t0 = curve->GetTMin(), h = 1e-6;
        MbVector3D d1;
        curve->FirstDer(t0, d1);
        return (k(t0 + h) - k(t0)) * (1.0 / (h * d1.Length()));
    }

    ObjectRef topCircle, boxTop, side, xy;
    SPtr<const MbCurve3D> circle;
};

TEST_F(ObjectConditionsTest, SplineContinuesACurveItStartsOn)
{
    const std::vector<MbCartPoint3D> points = {{103, 0, 7}, {110, 5, 10}, {120, 0, 10}};
    ASSERT_NE(circle, nullptr);
    MbVector3D along;
    circle->FirstDer(model::datum::NearestParam(*circle, points[0]), along);
    along.Normalize();

    const SPtr<PartObject> tangent = Bound(points, 0, topCircle, 1, true, true);
    EXPECT_LT((At(*tangent, true).first - along).Length(), 1e-9);
    const SPtr<PartObject> against = Bound(points, 0, topCircle, 1, true, false);
    EXPECT_LT((At(*against, true).first + along).Length(), 1e-9);

    // G2: the circle's curvature too, towards its axis.
    const SPtr<PartObject> bent = Bound(points, 0, topCircle, 3, true, true);
    const Derivatives d = At(*bent, true);
    EXPECT_LT((d.first - along).Length(), 1e-9);
    EXPECT_LT((d.curvature - MbVector3D(-1.0 / 3.0, 0, 0)).Length(), 1e-7);

    // Normal to the curve: across it, towards the next point.
    const SPtr<PartObject> across = Bound(points, 0, topCircle, 1, false, true);
    const MbVector3D n = At(*across, true).first;
    EXPECT_NEAR(n.Length(), 1.0, 1e-9);
    EXPECT_NEAR(n.Dot(along), 0.0, 1e-9);
    EXPECT_GT(n.Dot(points[1] - points[0]), 0.0);
}

// A spline by poles continues the circle to the third order: its curvature vector changes along
// its arc as the circle's does (-k^2 along the tangent).
TEST_F(ObjectConditionsTest, SplineByPolesContinuesACurveToTheThirdOrder)
{
    const std::vector<MbCartPoint3D> poles = {{103, 0, 7},   {104, 4, 7},  {106, 9, 8},
                                              {110, 12, 10}, {115, 14, 9}, {120, 15, 8}};
    MbVector3D along;
    circle->FirstDer(model::datum::NearestParam(*circle, poles[0]), along);
    along.Normalize();
    const auto change = [&](std::int64_t form) {
        const SPtr<PartObject> spline = ByPolesBound(poles, topCircle, form);
        const Derivatives d = At(*spline, true);
        EXPECT_LT((d.first * (1.0 / d.first.Length()) - along).Length(), 1e-9);
        EXPECT_LT((d.curvature - MbVector3D(-1.0 / 3.0, 0, 0)).Length(), 1e-7);
        return CurvatureChangeAtStart(*spline);
    };
    const MbVector3D expected = along * (-1.0 / 9.0);
    EXPECT_LT((change(4) - expected).Length(), 1e-4);
    EXPECT_GT((change(3) - expected).Length(), 1e-3); // G2 alone does not do it
}

// A spline by poles leaves the cylinder's side round it along the XY plane to the third order:
// its curvature vector changes along its arc as that of the circle of radius 3 does.
TEST_F(ObjectConditionsTest, SplineByPolesLeavesAFaceToTheThirdOrder)
{
    const SPtr<PartObject> spline = ByPolesBound(
        {{103, 0, 3}, {103, 4, 3}, {102, 9, 4}, {98, 12, 5}, {93, 14, 5}, {88, 15, 5}}, side, 4, xy);
    EXPECT_TRUE(QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()))
                    ->NeedsLimit(0));
    const Derivatives d = At(*spline, true);
    EXPECT_LT((d.first * (1.0 / d.first.Length()) - MbVector3D(0, 1, 0)).Length(), 1e-9);
    EXPECT_LT((d.curvature - MbVector3D(-1.0 / 3.0, 0, 0)).Length(), 1e-7);
    const MbVector3D change = CurvatureChangeAtStart(*spline);
    EXPECT_LT((change - MbVector3D(0, -1.0 / 9.0, 0)).Length(), 1e-4);
}

// A condition by vectors takes each vector's direction from its reference object: along a curve
// or across it towards its centre, a plane's normal, turned by that vector's reverse flag.
TEST_F(ObjectConditionsTest, VectorsTakeTheirDirectionsFromObjects)
{
    const std::vector<MbCartPoint3D> points = {{103, 0, 7}, {110, 5, 10}, {120, 0, 10}};
    MbVector3D along;
    circle->FirstDer(model::datum::NearestParam(*circle, points[0]), along);
    along.Normalize();
    const struct
    {
        const char* what;
        ObjectRef object;
        bool along, reverse;
        MbVector3D expected;
    } cases[] = {
        {"along the circle", topCircle, true, false, along},
        {"against the circle", topCircle, true, true, -along},
        {"across the circle", topCircle, false, false, {-1, 0, 0}},
        {"a plane's normal", xy, false, false, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points);
        auto& t = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
        t.SetTransitionKind(0, IfCurveTransitions::byVectors);
        t.SetVectors(0, {MbVector3D(0, 0, 2)}); // its length stays
        t.SetRefObject(0, 0, c.object);
        t.SetVectorFlag(0, 0, c.along);
        ASSERT_TRUE(t.SetReverse(0, 0, c.reverse));
        EXPECT_EQ(t.GetReverse(0, 0), c.reverse);
        EXPECT_FALSE(t.GetReverse(0)); // the condition's own flag is another
        Add(spline);
        EXPECT_LT((At(*spline, true).first - c.expected * 2.0).Length(), 1e-9);
    }
    const SPtr<PartObject> spline = model::curve::CreateSpline(Names(), points);
    EXPECT_FALSE(QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()))
                     ->SetReverse(0, 2, true)); // no third derivative to turn
}

// The points a condition on a spline by poles decides are found, accepted as driven points and
// given the places the condition puts them; the curve stays as it was.
TEST_F(ObjectConditionsTest, ConditionsSystemOfASplineByPoles)
{
    const SPtr<PartObject> spline = model::curve::CreateSpline(
        Names(), {{103, 0, 7}, {104, 4, 7}, {106, 9, 8}, {110, 12, 10}, {115, 14, 9}, {120, 15, 8}});
    Add(spline);
    auto& t = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
    auto& line = *QueryInterface<IfCBaseLine3D>(static_cast<IfFeature*>(spline.get()));
    Update(*spline, [&](PartObject& copy) {
        ParamRecord record = copy.GetRecord();
        record.Set("byPoles", true);
        record.Set("order", std::int64_t{5});
        copy.SetRecord(record);
        auto& edit = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(&copy));
        edit.SetTransitionKind(0, IfCurveTransitions::byObjects);
        edit.SetRefObject(0, 0, topCircle);
        edit.SetForm(0, 3);
        edit.SetVectorFlag(0, -1, true);
        edit.SetReverse(0, true);
    });
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    EXPECT_TRUE(t.GetAffectedVertices(3).empty()); // an inner point decides none
    ASSERT_EQ(t.GetAffectedVertices(0), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(t.GetSystemKind(0), TypePointCurve::tangent);
    EXPECT_FALSE(t.AcceptAffected(0, {1, 3})); // 3 is not the condition's
    EXPECT_EQ(line.GetPointType(1), TypePointCurve::free);

    const auto& built = dynamic_cast<const MbNurbs3D&>(
        *QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve());
    const std::vector<MbCartPoint3D> poles = {built.GetPole(1), built.GetPole(2)};
    const MbCartPoint3D keptSecond = *line.GetPoint(2);
    ASSERT_TRUE(t.AcceptAffected(0, {1}));
    ASSERT_TRUE(t.ApplySystem(0));
    Update(*spline, [](PartObject&) {}); // rebuilt from the points as they now stand
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    EXPECT_EQ(line.GetPointType(1), TypePointCurve::tangent);
    EXPECT_EQ(t.GetDrivingVertex(1), std::optional<std::size_t>(0));
    EXPECT_FALSE(t.GetDrivingVertex(2)); // not accepted
    EXPECT_LT(line.GetPoint(1)->DistanceToPoint(poles[0]), 1e-12); // accepted: moved
    EXPECT_EQ(*line.GetPoint(2), keptSecond);                      // not accepted: kept
    const auto& rebuilt = dynamic_cast<const MbNurbs3D&>(
        *QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve());
    EXPECT_LT(rebuilt.GetPole(1).DistanceToPoint(poles[0]), 1e-9);
    EXPECT_LT(rebuilt.GetPole(2).DistanceToPoint(poles[1]), 1e-9);
}

TEST_F(ObjectConditionsTest, SplineLeavesAndMeetsFacesAsAsked)
{
    // Normal to the box's top: leaving it at the first point, meeting it at the last.
    const SPtr<PartObject> leaving =
        Bound({{5, 10, 30}, {8, 12, 40}, {2, 15, 50}}, 0, boxTop, 2, false, true);
    EXPECT_LT((At(*leaving, true).first - MbVector3D(0, 0, 1)).Length(), 1e-9);
    const SPtr<PartObject> meeting =
        Bound({{2, 15, 50}, {8, 12, 40}, {5, 10, 30}}, 2, boxTop, 2, false, false);
    EXPECT_LT((At(*meeting, false).first - MbVector3D(0, 0, -1)).Length(), 1e-9);

    // Tangent to the cylinder's side along the XY plane: round the cylinder, with its curvature.
    const std::vector<MbCartPoint3D> round = {{103, 0, 3}, {110, 10, 3}, {100, 20, 3}};
    const SPtr<PartObject> tangent = Bound(round, 0, side, 1, true, true, xy);
    EXPECT_LT((At(*tangent, true).first - MbVector3D(0, 1, 0)).Length(), 1e-9);
    const SPtr<PartObject> bent = Bound(round, 0, side, 3, true, true, xy);
    const Derivatives d = At(*bent, true);
    EXPECT_LT((d.first - MbVector3D(0, 1, 0)).Length(), 1e-9);
    EXPECT_LT((d.curvature - MbVector3D(-1.0 / 3.0, 0, 0)).Length(), 1e-7);
}

// Points bound to a curve or a face lie on it, nearest their coordinates.
TEST_F(ObjectConditionsTest, PointsBoundToCurvesAndFaces)
{
    const struct
    {
        const char* what;
        ObjectRef support;
        MbCartPoint3D kept, expected;
        unsigned code;
    } cases[] = {
        {"on an edge", topCircle, {105, 1, 9},
         MbCartPoint3D(100, 0, 7) + MbVector3D(5, 1, 0) * (3.0 / std::sqrt(26.0)), builderr::None},
        {"on a face", boxTop, {5, 10, 35}, {5, 10, 30}, builderr::None},
        {"on a curved face", side, {110, 0, 4}, {103, 0, 4}, builderr::None},
        {"off the face", boxTop, {50, 10, 35}, {}, builderr::NoIntersection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spline =
            model::curve::CreateSpline(Names(), {{0, 0, 60}, c.kept, {200, 0, 60}});
        QueryInterface<IfCBaseLine3D>(static_cast<IfFeature*>(spline.get()))
            ->SetSupport(1, c.support);
        Add(spline);
        ASSERT_EQ(spline->GetObjectError(), c.code);
        if (c.code != builderr::None)
            continue;
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
        MbCartPoint3D on;
        curve->PointOn(model::datum::NearestParam(*curve, c.expected), on);
        EXPECT_LT(on.DistanceToPoint(c.expected), 1e-7);
    }
}

// A spline on the cylinder's side leaves its first point along the direction its tangent kind
// names, turned round by the reverse flag.
TEST_F(ObjectConditionsTest, SplineOnAFaceLeavesAsItsTangentKindSays)
{
    const std::optional<model::datum::LocatedFace> face = model::datum::FaceOfRef(Top(), side);
    ASSERT_TRUE(face);
    MbCartPoint3D start;
    MbVector3D du, dv;
    ASSERT_EQ(FaceFrameAt(face->Solid(), *face->face, 10, 20, start, du, dv), rt_Success);
    du.Normalize();
    dv.Normalize();
    MbVector3D slanted(0.3, 1, 1), normal = du.Cross(dv);
    normal.Normalize();
    slanted = slanted - normal * slanted.Dot(normal);
    slanted.Normalize();
    MbVector3D round; // the top circle's direction beside the start
    circle->FirstDer(model::datum::NearestParam(*circle, start), round);
    round.Normalize();
    const struct
    {
        const char* what;
        std::int64_t tangentKind;
        bool reverse;
        MbVector3D expected;
    } cases[] = {
        {"along u", 2, false, du},
        {"along u, reversed", 2, true, -du},
        {"along v", 3, false, dv},
        {"along a curve", 4, false, round},
        {"by its vector", 1, false, slanted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParamRecord record;
        record.Set("ref0", side);
        record.Set("uv", NumberList{10, 20, 30, 50, 50, 80});
        record.Set("tolerance", 1e-6);
        const SPtr<PartObject> spline =
            model::builder::impl::PartObjectRegistrar::Get().Create(2241, Names(), &record);
        auto* t = QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->SetTransitionKind(0, IfCurveTransitions::onSurface));
        ASSERT_TRUE(QueryInterface<IfSplineTangentKinds>(t)->SetTangentKind(0, c.tangentKind));
        t->SetReverse(0, c.reverse);
        t->SetVectors(0, {MbVector3D(0.3, 1, 1)});
        t->SetRefObject(0, 1, topCircle);
        Add(spline);
        ASSERT_EQ(spline->GetObjectError(), builderr::None);
        const SPtr<const MbCurve3D> curve =
            QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
        EXPECT_LT(curve->GetLimitPoint(1).DistanceToPoint(start), 1e-6);
        MbVector3D d;
        curve->FirstDer(curve->GetTMin(), d);
        d.Normalize();
        EXPECT_LT((d - c.expected).Length(), 1e-4);
    }
}

// What the transitions answer of their objects and poles.
TEST_F(ObjectConditionsTest, LimitsAndDrivenPoles)
{
    const SPtr<PartObject> spline = model::curve::CreateSpline(
        Names(), {{103, 0, 3}, {110, 10, 3}, {115, 12, 5}, {120, 14, 6}, {125, 15, 6}, {130, 15, 6}});
    Add(spline);
    auto& t = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
    const auto bind = [&](std::size_t index, const ObjectRef& bound, std::int64_t form) {
        t.SetTransitionKind(index, IfCurveTransitions::byObjects);
        t.SetRefObject(index, 0, bound);
        t.SetForm(index, form);
        t.SetVectorFlag(index, -1, true);
    };
    bind(0, side, 1);
    EXPECT_TRUE(t.NeedsLimit(0)); // tangent to a face
    bind(0, side, 2);
    EXPECT_FALSE(t.NeedsLimit(0)); // normal to it
    bind(0, topCircle, 3);
    EXPECT_FALSE(t.NeedsLimit(0)); // a curve gives its own direction
    bind(0, xy, 3);
    EXPECT_TRUE(t.NeedsLimit(0));

    EXPECT_TRUE(t.CanGiveDirection(0, topCircle, 0));
    EXPECT_TRUE(t.CanGiveDirection(0, xy, 1));
    EXPECT_FALSE(t.CanGiveDirection(0, side, 0)); // a curved face has no one direction
    EXPECT_FALSE(t.CanCarryCentre(topCircle));

    EXPECT_TRUE(t.GetDrivenPoles(0).empty()); // through its points
    ParamRecord record = spline->GetRecord();
    record.Set("byPoles", true);
    spline->SetRecord(record);
    bind(0, topCircle, 4);
    EXPECT_EQ(t.GetDrivenPoles(0), (std::vector<std::size_t>{1, 2, 3}));
    t.SetTransitionKind(5, IfCurveTransitions::byVectors);
    t.SetVectors(5, {MbVector3D(1, 0, 0), MbVector3D(0, 1, 0)});
    EXPECT_EQ(t.GetDrivenPoles(5), (std::vector<std::size_t>{4, 3}));
    EXPECT_TRUE(t.GetDrivenPoles(2).empty());
}

// Conditions, supports and definitions of points come back from the file and build the same.
TEST_F(ObjectConditionsTest, ConditionsSurviveTheFile)
{
    const SPtr<PartObject> spline =
        model::curve::CreateSpline(Names(), {{103, 0, 7}, {8, 5, 35}, {120, 0, 10}, {125, 4, 40}});
    auto& t = *QueryInterface<IfCurveTransitions>(static_cast<IfFeature*>(spline.get()));
    auto& line = *QueryInterface<IfCBaseLine3D>(static_cast<IfFeature*>(spline.get()));
    t.SetTransitionKind(0, IfCurveTransitions::byObjects);
    t.SetRefObject(0, 0, topCircle);
    t.SetForm(0, 3);
    t.SetVectorFlag(0, -1, true);
    t.SetReverse(0, true);
    t.SetTransitionKind(2, IfCurveTransitions::byVectors);
    t.SetVectors(2, {MbVector3D(5, 0, 0)});
    const CPoint3DParamCoord centre(MbCartPoint3D(120, -10, 10));
    t.SetCentreParam(2, &centre);
    line.SetSupport(1, boxTop);
    const CPoint3DParamCoord last(MbCartPoint3D(126, 5, 41));
    line.SetPointParam(3, &last);
    Add(spline);
    ASSERT_EQ(spline->GetObjectError(), builderr::None);

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(Document(), bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(model::DumpPart(opened.document->GetModel().GetPart()), model::DumpPart(Part()));
}

// What the curve commands ask of curves: crossings with faces, planes, curves and points, and the
// point nearest a pick ray.
TEST_F(ObjectConditionsTest, CurveFunctionsOfTheCommands)
{
    std::vector<CPoint3DParamCoord> ends = {CPoint3DParamCoord(MbCartPoint3D(90, 0, 7)),
                                            CPoint3DParamCoord(MbCartPoint3D(110, 0, 7))};
    const SPtr<PartObject> line =
        model::curve::Create(model::curve::segmentKind, Names(), {&ends[0], &ends[1]});
    Add(line);
    const SPtr<const MbCurve3D> curve = model::curve::GetCopyMathCurve(Entry(*line), {});
    ASSERT_NE(curve, nullptr);
    const auto crossings = [&](const CompTrObject<IfSomething>& cutter) {
        std::vector<double> parameters;
        std::vector<double> xs;
        if (model::curve::FindCurveIntersection(*curve, cutter, parameters, {}))
            for (double t : parameters) {
                MbCartPoint3D p;
                curve->PointOn(t, p);
                xs.push_back(p.x);
            }
        return xs;
    };
    const auto near = [](const std::vector<double>& got, const std::vector<double>& expected) {
        if (got.size() != expected.size())
            return false;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - expected[i]) > 1e-7)
                return false;
        return true;
    };
    const std::optional<model::datum::Located> circleAt = model::datum::Locate(Top(), topCircle);
    const std::optional<model::datum::Located> sideAt = model::datum::Locate(Top(), side);
    ASSERT_TRUE(circleAt && sideAt);
    // The top circle at z = 7 crosses the line twice; the side face meets it on its top border.
    EXPECT_TRUE(near(crossings(Entry(circleAt->object)), {97, 103}));
    EXPECT_TRUE(near(crossings(Entry(sideAt->object)), {97, 103}));
    // The plane x = 0 (ZY) lies beyond the line; a point on the line is a crossing.
    EXPECT_TRUE(crossings(Entry(Top().GetDefaultObject(2))).empty());
    const SPtr<PartObject> on = model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(95, 0, 7)));
    Add(on);
    EXPECT_TRUE(near(crossings(Entry(*on)), {95}));

    // A ray from above, slanted, passes nearest the line where it runs over it.
    const double t = model::curve::GetNearCurveParam(*curve, {104, 6, 19}, MbVector3D(0, -1, -2));
    MbCartPoint3D p;
    curve->PointOn(t, p);
    EXPECT_LT(p.DistanceToPoint({104, 0, 7}), 1e-7);
    // One passing beside it, nearest over x = 102.
    curve->PointOn(model::curve::GetNearCurveParam(*curve, {102, 6, 19}, MbVector3D(0, 0, -1)), p);
    EXPECT_LT(p.DistanceToPoint({102, 0, 7}), 1e-7);
}

// A spline on a face through the interface the commands use: a point bound to an association
// object lies at that object's foot on the face.
TEST_F(ObjectConditionsTest, SplineOnAFaceThroughItsInterface)
{
    const SPtr<PartObject> marker =
        model::point::Create(Names(), CPoint3DParamCoord(MbCartPoint3D(110, 0, 4)));
    Add(marker);
    const SPtr<PartObject> spline =
        model::builder::impl::PartObjectRegistrar::Get().Create(2241, Names(), nullptr);
    Add(spline);
    auto& onFace = *QueryInterface<IfSplineOnSurface>(static_cast<IfFeature*>(spline.get()));
    EXPECT_FALSE(onFace.SetFace(xy)); // no face of the part
    EXPECT_FALSE(onFace.IsSuitableAssociation(side));
    Update(*spline, [&](PartObject& copy) {
        auto& edit = *QueryInterface<IfSplineOnSurface>(static_cast<IfFeature*>(&copy));
        ASSERT_TRUE(edit.SetFace(side));
        edit.AddPoint(10, 20);
        edit.AddPoint(30, 50);
        edit.AddPoint(50, 80);
        ASSERT_TRUE(edit.SetAssociation(1, RefTo(*marker)));
        EXPECT_FALSE(edit.SetUV(3, 1, 1));
    });
    ASSERT_EQ(spline->GetObjectError(), builderr::None);
    EXPECT_EQ(onFace.GetPointsCount(), 3u);
    EXPECT_EQ(onFace.GetUV(2), (std::pair<double, double>(50, 80)));
    const SPtr<const MbCurve3D> curve =
        QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(spline.get()))->GetCurve();
    MbCartPoint3D p;
    curve->PointOn(model::datum::NearestParam(*curve, {103, 0, 4}), p);
    EXPECT_LT(p.DistanceToPoint({103, 0, 4}), 1e-3); // within the fit's tolerance
}

TEST_F(ObjectConditionsTest, ConditionsItCannotBuildNameTheirFault)
{
    const ObjectRef nowhere{MbName({987654321u}), otype::Unknown, {}};
    const struct
    {
        const char* what;
        ObjectRef bound;
        std::int64_t form;
        std::optional<ObjectRef> limit;
        MbCartPoint3D start;
        unsigned code;
    } cases[] = {
        {"tangent to a face without its limit", side, 1, std::nullopt, {103, 0, 3},
         builderr::NotDefined},
        {"a bound object not found", nowhere, 1, std::nullopt, {103, 0, 3},
         builderr::MissingReference},
        {"a limit parallel to the tangent plane", boxTop, 1, xy, {5, 10, 30},
         builderr::NoIntersection},
        {"a point off the face", boxTop, 2, std::nullopt, {50, 10, 30}, builderr::NoIntersection},
        {"third order through points", topCircle, 4, std::nullopt, {103, 0, 7},
         builderr::NotSupported},
        {"third order to a face without its limit", boxTop, 4, std::nullopt, {5, 10, 30},
         builderr::NotDefined},
        {"third order to a face through points", side, 4, xy, {103, 0, 3},
         builderr::NotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> spline =
            Bound({c.start, {110, 10, 40}, {100, 20, 45}}, 0, c.bound, c.form, true, true, c.limit);
        EXPECT_EQ(spline->GetObjectError(), c.code);
        EXPECT_EQ(spline->GetResult().geometry, nullptr);
    }
}

} // namespace
