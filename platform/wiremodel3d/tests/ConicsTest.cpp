#include "datummodel3d/tests/DatumFixture.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "partmodel3d/IfAnyCurve.h"
#include "wiremodel3d/Curves/SimpleCurveKinds.h"

#include <cmath>
#include <limits>

namespace {

class ConicsTest : public DatumFixture
{
protected:
    SPtr<PartObject> AddConic(std::int64_t supportType, std::vector<MbCartPoint3D> at,
                              const std::function<void(ParamRecord&)>& set)
    {
        std::vector<CPoint3DParamCoord> params(at.begin(), at.end());
        std::vector<const CPoint3DParamBase*> points;
        for (const CPoint3DParamCoord& p : params)
            points.push_back(&p);
        SPtr<PartObject> conic = model::curve::Create(2400, Names(), points);
        ParamRecord record = conic->GetRecord();
        record.Set("supportType", supportType);
        set(record);
        conic->SetRecord(record);
        Add(conic);
        return conic;
    }
    static SPtr<const MbCurve3D> CurveOf(PartObject& o)
    {
        return QueryInterface<IfAnyCurve>(static_cast<IfFeature*>(&o))->GetCurve();
    }
    // The largest miss of b^2 = 4 w^2 a c, the conic tangent to the sides at the ends, in the
    // barycentric coordinates of the triangle (start, vertex, end) of the XY plane.
    static double OffConic(const MbCurve3D& curve, MbCartPoint3D p0, MbCartPoint3D v,
                           MbCartPoint3D p2, double rho)
    {
        const double w = rho / (1.0 - rho);
        double worst = 0.0;
        for (int i = 0; i <= 50; ++i) {
            MbCartPoint3D q;
            curve.PointOn(curve.GetTMin() + (curve.GetTMax() - curve.GetTMin()) * i / 50, q);
            const MbVector3D e1 = v - p0, e2 = p2 - p0, r = q - p0;
            const double det = e1.x * e2.y - e1.y * e2.x;
            const double b = (r.x * e2.y - r.y * e2.x) / det, c = (e1.x * r.y - e1.y * r.x) / det;
            const double a = 1.0 - b - c;
            worst = std::max(worst, std::abs(b * b - 4.0 * w * w * a * c));
            worst = std::max(worst, std::abs(q.z));
        }
        return worst;
    }
};

TEST_F(ConicsTest, ShapeCoefficientGivesEllipseParabolaAndHyperbola)
{
    const MbCartPoint3D p0(0, 0, 0), p2(10, 0, 0), v(4, 6, 0);
    for (double rho : {0.3, 0.5, 0.7}) {
        SCOPED_TRACE(rho);
        const SPtr<PartObject> conic =
            AddConic(6, {p0, p2, v}, [&](ParamRecord& r) { r.Set("height", rho); });
        ASSERT_EQ(conic->GetObjectError(), builderr::None);
        const SPtr<const MbCurve3D> curve = CurveOf(*conic);
        EXPECT_LT(OffConic(*curve, p0, v, p2, rho), 1e-12);
        // The shoulder lies rho of the way from the chord's middle to the vertex.
        MbCartPoint3D shoulder;
        curve->PointOn(0.5 * (curve->GetTMin() + curve->GetTMax()), shoulder);
        const MbCartPoint3D middle(5, 0, 0);
        EXPECT_LT(shoulder.DistanceToPoint(middle + (v - middle) * rho), 1e-12);
    }
    // A quarter of the unit circle: rho = w / (1 + w) with w = cos 45.
    const double w = std::sqrt(0.5);
    const SPtr<PartObject> quarter = AddConic(6, {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                                              [&](ParamRecord& r) { r.Set("height", w / (1 + w)); });
    const SPtr<const MbCurve3D> arc = CurveOf(*quarter);
    for (int i = 0; i <= 10; ++i) {
        MbCartPoint3D q;
        arc->PointOn(arc->GetTMin() + (arc->GetTMax() - arc->GetTMin()) * i / 10, q);
        EXPECT_NEAR(std::hypot(q.x, q.y), 1.0, 1e-12);
    }
}

TEST_F(ConicsTest, OtherSupportsGiveTheSameConic)
{
    const MbCartPoint3D p0(0, 0, 0), p2(10, 0, 0), v(4, 6, 0);
    const double rho = 0.4;
    const SPtr<PartObject> byVertex =
        AddConic(6, {p0, p2, v}, [&](ParamRecord& r) { r.Set("height", rho); });
    const SPtr<const MbCurve3D> reference = CurveOf(*byVertex);
    MbCartPoint3D onCurve;
    reference->PointOn(reference->GetTMin() + 0.3 * (reference->GetTMax() - reference->GetTMin()),
                       onCurve);
    const auto tangents = [&](ParamRecord& r) {
        r.Set("startTangent", NumberList{4, 6, 0});
        r.Set("endTangent", NumberList{6, -6, 0});
    };
    const SPtr<PartObject> cases[] = {
        AddConic(7, {p0, p2, v, onCurve}, [](ParamRecord&) {}),
        AddConic(8, {p0, p2}, [&](ParamRecord& r) {
            tangents(r);
            r.Set("byCoefficient", false);
            r.Set("height", rho * v.DistanceToPoint({5, 0, 0}));
        }),
        AddConic(9, {p0, p2, {}, onCurve}, tangents),
    };
    for (const SPtr<PartObject>& conic : cases) {
        SCOPED_TRACE(conic->GetObjType());
        ASSERT_EQ(conic->GetObjectError(), builderr::None);
        EXPECT_LT(OffConic(*CurveOf(*conic), p0, v, p2, rho), 1e-9);
    }
}

TEST_F(ConicsTest, SupportsWithoutAConicNameTheirFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const MbCartPoint3D p0(0, 0, 0), p2(10, 0, 0), v(4, 6, 0);
    const struct
    {
        const char* what;
        std::int64_t type;
        std::vector<MbCartPoint3D> points;
        std::function<void(ParamRecord&)> set;
        unsigned code;
    } cases[] = {
        {"rho 1", 6, {p0, p2, v}, [](ParamRecord& r) { r.Set("height", 1.0); },
         builderr::ConicImpossible},
        {"rho 0", 6, {p0, p2, v}, [](ParamRecord& r) { r.Set("height", 0.0); },
         builderr::ConicImpossible},
        {"NaN height", 6, {p0, p2, v}, [&](ParamRecord& r) { r.Set("height", nan); },
         builderr::NotFinite},
        {"vertex on the chord", 6, {p0, p2, {5, 0, 0}}, [](ParamRecord&) {}, builderr::Collinear},
        {"ends together", 6, {p0, p0, v}, [](ParamRecord&) {}, builderr::Coincident},
        {"point outside", 7, {p0, p2, v, {20, 20, 0}}, [](ParamRecord&) {},
         builderr::ConicImpossible},
        {"tangents apart", 8, {p0, p2},
         [](ParamRecord& r) {
             r.Set("startTangent", NumberList{0, 1, 0});
             r.Set("endTangent", NumberList{0, 1, 0});
         },
         builderr::NoIntersection},
        {"no tangents", 8, {p0, p2}, [](ParamRecord&) {}, builderr::NotDefined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SPtr<PartObject> conic = AddConic(c.type, c.points, c.set);
        EXPECT_EQ(conic->GetObjectError(), c.code);
        EXPECT_EQ(conic->GetResult().geometry, nullptr);
    }
}

} // namespace
