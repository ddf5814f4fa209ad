// The conic (registrar key 2400, object type 273; classes by "supportType": 6
// "VertexAndHeightSupports", 7 "VertexAndPointOnCurveSupports", 8 "TangentsAndHeightSupports",
// 9 "TangentsAndPointOnCurveSupports"): the arc of a conic from the end "point1." to the end
// "point2.", tangent there to the lines towards its vertex: "point3." (types 6, 7) or where the
// end tangents "startTangent", "endTangent" (x, y, z in the curve's own system) meet (8, 9).
// Its shape is the coefficient rho (the shoulder, the curve's middle, at rho of the way from
// the chord's middle to the vertex; below 0.5 an ellipse, 0.5 a parabola, above a hyperbola):
// "height" itself with "byCoefficient", else the shoulder's distance from the chord's middle
// (6, 8), or the one through the point on the curve "point4." (7, 9). "minTension" is kept as
// given. Built exactly, as the rational quadratic with poles end, vertex, end and weights
// 1, rho / (1 - rho), 1 (an MbNurbs3D).
//
// Faults: a point missing (NotDefined) or not found (MissingReference), ends that coincide
// (Coincident), ends and vertex on one line (Collinear), tangents that do not meet in front of
// both ends (NoIntersection), no conic through the supports (ConicImpossible).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurvePoints.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

constexpr unsigned conicKind = 2400;
constexpr unsigned conicType = 273;
constexpr const char* classNames[] = {"VertexAndHeightSupports", "VertexAndPointOnCurveSupports",
                                      "TangentsAndHeightSupports",
                                      "TangentsAndPointOnCurveSupports"};

std::int64_t BuildingType(const ParamRecord& record)
{
    const auto* type = record.GetAs<std::int64_t>("supportType");
    return type && *type >= 6 && *type <= 9 ? *type - 6 : 0;
}

unsigned PointAt(const ParamRecord& record, const IfComponent* owner, std::size_t index,
                 MbCartPoint3D& point)
{
    const std::unique_ptr<CPoint3DParamBase> param = ReadPoint3DParam(record, PointPrefix(index));
    if (!param)
        return builderr::NotDefined;
    return param->Evaluate(owner, PlacementOf(record), point);
}

unsigned TangentAt(const ParamRecord& record, const char* key, MbVector3D& tangent)
{
    const auto* list = record.GetAs<NumberList>(key);
    if (!list || list->size() != 3)
        return builderr::NotDefined;
    const MbPlacement3D place = PlacementOf(record);
    tangent = place.GetAxisX() * (*list)[0] + place.GetAxisY() * (*list)[1] +
              place.GetAxisZ() * (*list)[2];
    return std::isfinite(tangent.Length()) ? builderr::None : builderr::NotFinite;
}

// Where the lines from a along ta and from b along tb meet, ahead of both.
unsigned Vertex(const MbCartPoint3D& a, const MbVector3D& ta, const MbCartPoint3D& b,
                const MbVector3D& tb, MbCartPoint3D& vertex)
{
    const MbVector3D n = ta.Cross(tb);
    const double nn = n.Dot(n);
    if (!(nn > Math::angleRegion * ta.Length() * tb.Length()))
        return builderr::NoIntersection;
    const MbVector3D d = b - a;
    if (std::abs(d.Dot(n)) > Math::metricRegion * std::sqrt(nn) * 10)
        return builderr::NoIntersection; // skew lines
    const double s = d.Cross(tb).Dot(n) / nn, u = d.Cross(ta).Dot(n) / nn;
    if (!(s > 0.0) || !(u < 0.0))
        return builderr::NoIntersection; // the vertex must lie ahead of the start, behind the end
    vertex = a + ta * s;
    return builderr::None;
}

// The shape coefficient of the conic through q: from q's barycentric coordinates (a, b, c) in
// the triangle start, vertex, end, b^2 = 4 w^2 a c.
unsigned RhoThrough(const MbCartPoint3D& p0, const MbCartPoint3D& v, const MbCartPoint3D& p2,
                    const MbCartPoint3D& q, double& rho)
{
    const MbVector3D e1 = v - p0, e2 = p2 - p0, r = q - p0;
    const MbVector3D n = e1.Cross(e2);
    const double nn = n.Dot(n);
    if (std::abs(r.Dot(n)) > Math::metricRegion * std::sqrt(nn) * 10)
        return builderr::ConicImpossible; // off the conic's plane
    const double b = r.Cross(e2).Dot(n) / nn, c = e1.Cross(r).Dot(n) / nn, a = 1.0 - b - c;
    if (!(a > 0.0) || !(b > 0.0) || !(c > 0.0))
        return builderr::ConicImpossible;
    const double w = b / (2.0 * std::sqrt(a * c));
    rho = w / (1.0 + w);
    return builderr::None;
}

rebuild::BuildOutcome BuildConic(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    unsigned& code = outcome.errorCode;
    const ParamRecord& record = object.GetRecord();
    const IfComponent* owner = &part.GetComponent();
    const std::int64_t type = BuildingType(record);
    MbCartPoint3D p0, p2, v, q;
    if ((code = PointAt(record, owner, 0, p0)) || (code = PointAt(record, owner, 1, p2)))
        return outcome;
    if (p0.DistanceToPoint(p2) <= Math::metricRegion) {
        code = builderr::Coincident;
        return outcome;
    }
    if (type < 2) {
        if ((code = PointAt(record, owner, 2, v)))
            return outcome;
    } else {
        MbVector3D t0, t2;
        if ((code = TangentAt(record, "startTangent", t0)) ||
            (code = TangentAt(record, "endTangent", t2)) || (code = Vertex(p0, t0, p2, t2, v)))
            return outcome;
    }
    const MbCartPoint3D middle = p0 + (p2 - p0) * 0.5;
    const double toVertex = v.DistanceToPoint(middle);
    if ((v - p0).Cross(p2 - p0).Length() <= Math::metricRegion * p0.DistanceToPoint(p2)) {
        code = builderr::Collinear;
        return outcome;
    }
    double rho = 0.0;
    if (type == 1 || type == 3) {
        if ((code = PointAt(record, owner, 3, q)) || (code = RhoThrough(p0, v, p2, q, rho)))
            return outcome;
    } else {
        const double* height = record.GetAs<double>("height");
        const bool* byCoefficient = record.GetAs<bool>("byCoefficient");
        if (!height) {
            code = builderr::NotDefined;
            return outcome;
        }
        if (!std::isfinite(*height)) {
            code = builderr::NotFinite;
            return outcome;
        }
        rho = byCoefficient && *byCoefficient ? *height : *height / toVertex;
    }
    if (!(rho > 0.0) || !(rho < 1.0)) {
        code = builderr::ConicImpossible;
        return outcome;
    }
    SPtr<MbNurbs3D> curve;
    if (MbNurbs3D::CreateByPoles({p0, v, p2}, {1.0, rho / (1.0 - rho), 1.0}, 2, false, curve) !=
        rt_Success) {
        code = builderr::KernelFailure;
        return outcome;
    }
    outcome.result.geometry = curve;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeConicKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = conicKind;
    info->className = classNames[0];
    for (std::int64_t type = 7; type <= 9; ++type) {
        ParamRecord values;
        values.Set("supportType", type);
        info->aliases.push_back({classNames[type - 6], values});
    }
    info->classNameOf = [](const ParamRecord& record) -> std::string {
        return classNames[BuildingType(record)];
    };
    info->objectType = conicType;
    info->baseName = L"Conic";
    info->defaults.Set("supportType", std::int64_t{6});
    info->defaults.Set("height", 0.5);
    info->defaults.Set("byCoefficient", true);
    info->defaults.Set("minTension", false);
    info->interfaces = {{conicKind, {}}, datum::GeometryCurveRow(), datum::ObjectCSRow()};
    info->builder = BuildConic;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeConicKind());

} // namespace

} // namespace model::curve
