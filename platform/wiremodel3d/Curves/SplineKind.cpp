#include "wiremodel3d/Curves/SplineKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/curves/MbWireFrame.h"
#include "geomix/curves/NurbsConditions.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/CurveVertices.h"
#include "wiremodel3d/Curves/SplineParams.h"
#include "partmodel3d/PartRebuildResult.h"

#include <cmath>
#include <string>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

bool AllFinite(const NumberList& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The points of the record in the part's coordinates, bound ones at their supports.
unsigned ReadPoints(const ParamRecord& record, const std::string& prefix, const IfComponent* owner,
                    std::vector<MbCartPoint3D>& points)
{
    const auto* list = record.GetAs<NumberList>(prefix + "points");
    if (!list || list->empty())
        return builderr::NotDefined;
    if (list->size() % 3 != 0)
        return builderr::BadRecord;
    if (list->size() / 3 > maxPoints)
        return builderr::BadSize;
    if (!AllFinite(*list))
        return builderr::NotFinite;
    return SupportedPoints(record, prefix, PlacementOf(record), owner, points);
}

// An end tangent of the record, turned into the part's coordinates.
bool Tangent(const ParamRecord& record, const std::string& key, MbVector3D& tangent)
{
    const auto* list = record.GetAs<NumberList>(key);
    if (!list || list->size() != 3)
        return false;
    const MbPlacement3D place = PlacementOf(record);
    tangent = place.GetAxisX() * (*list)[0] + place.GetAxisY() * (*list)[1] +
              place.GetAxisZ() * (*list)[2];
    return true;
}

bool Flag(const ParamRecord& record, const std::string& key)
{
    const bool* value = record.GetAs<bool>(key);
    return value && *value;
}

// Why the kernel refused the points.
unsigned PointsFault(const std::vector<MbCartPoint3D>& points, bool closed)
{
    if (points.size() < (closed ? 3u : 2u))
        return builderr::NotDefined;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].DistanceToPoint(points[i + 1]) <= Math::metricRegion)
            return builderr::Coincident;
    if (closed && points.front().DistanceToPoint(points.back()) <= Math::metricRegion)
        return builderr::Coincident;
    return builderr::BadSize;
}

// The spline by poles whose ends keep their conditions: the poles beside each end move so
// that the curve leaves it with the tangent (and curvature) asked for. Conditions at inner
// points, on a closed curve or engaging poles the other end drives answer NotSupported.
unsigned DriveEnds(std::vector<PointDerivatives> conditions, const std::vector<bool>& freeSpeed,
                   bool closed, SPtr<MbNurbs3D>& curve)
{
    for (std::size_t i = 1; i + 1 < conditions.size(); ++i)
        if (conditions[i].first)
            return curve.reset(), builderr::NotSupported;
    // A tangent without a length of its own keeps the speed the poles give that end.
    for (const bool start : {true, false}) {
        PointDerivatives& end = start ? conditions.front() : conditions.back();
        if (end.first && freeSpeed[start ? 0 : conditions.size() - 1]) {
            MbVector3D speed;
            curve->FirstDer(start ? curve->GetTMin() : curve->GetTMax(), speed);
            const double scale = speed.Length();
            if (end.second) // the curvature stays: the second derivative goes with the square
                *end.second *= scale * scale;
            if (end.third)
                *end.third *= scale * scale * scale;
            *end.first *= scale;
        }
    }
    MbNurbs3D::Data data = curve->GetData();
    curve.reset();
    const PointDerivatives &start = conditions.front(), &end = conditions.back();
    if (closed || DriveEndPoles(data, true, start, end) != rt_Success ||
        DriveEndPoles(data, false, end, start) != rt_Success)
        return builderr::NotSupported;
    return MbNurbs3D::CreateFromData(data, curve) == rt_Success ? builderr::None
                                                                : builderr::KernelFailure;
}

} // namespace

unsigned SplineOf(const ParamRecord& record, const std::string& prefix, SPtr<MbNurbs3D>& curve,
                  const IfComponent* owner)
{
    std::vector<MbCartPoint3D> points;
    if (const unsigned code = ReadPoints(record, prefix, owner, points))
        return code;
    const bool closed = Flag(record, prefix + "closed");
    std::vector<PointDerivatives> conditions;
    std::vector<bool> freeSpeed;
    bool any = false;
    if (const unsigned code =
            TransitionDerivatives(record, prefix, points, owner, conditions, freeSpeed, any))
        return code;
    MbResultType result = rt_Success;
    if (Flag(record, prefix + "byPoles")) {
        const auto* order = record.GetAs<std::int64_t>(prefix + "order");
        const auto* weights = record.GetAs<NumberList>(prefix + "weights");
        const std::int64_t degree = (order ? *order : 4) - 1;
        if (degree < 1 || degree > 25 || static_cast<std::size_t>(degree) >= points.size() ||
            (weights && weights->size() != points.size())) {
            return builderr::BadRecord;
        }
        if (weights && !AllFinite(*weights)) {
            return builderr::NotFinite;
        }
        result = MbNurbs3D::CreateByPoles(points, weights ? *weights : std::vector<double>(),
                                          static_cast<int>(degree), closed, curve);
        if (result != rt_Success) {
            return result == rt_ParameterError ? builderr::BadRecord : builderr::KernelFailure;
        }
        if (any)
            return DriveEnds(conditions, freeSpeed, closed, curve);
    } else if (Flag(record, prefix + "smoothing")) {
        const double* tolerance = record.GetAs<double>(prefix + "smoothTolerance");
        if (!tolerance || !std::isfinite(*tolerance) || !(*tolerance > 0.0)) {
            return tolerance && !std::isfinite(*tolerance) ? builderr::NotFinite
                                                           : builderr::BadRecord;
        }
        std::vector<std::optional<MbVector3D>> tangents;
        for (const PointDerivatives& d : conditions) {
            if (d.second || d.third)
                return builderr::NotSupported; // a smoothed curve keeps no curvature
            tangents.push_back(d.first);
        }
        double deviation = 0.0;
        result = any ? NurbsSmoothedThrough(points, tangents, *tolerance, curve, deviation)
                     : MbNurbs3D::CreateSmoothed(points, *tolerance, curve, deviation);
        if (result != rt_Success) {
            return result == rt_ParameterError ? PointsFault(points, false)
                                               : builderr::ToleranceNotReached;
        }
    } else if (any) {
        bool second = false;
        for (const PointDerivatives& d : conditions) {
            if (d.third)
                return builderr::NotSupported; // a third order is kept on poles only
            second = second || d.second.has_value();
        }
        std::vector<std::optional<MbVector3D>> tangents;
        for (const PointDerivatives& d : conditions)
            tangents.push_back(d.first);
        result = second ? NurbsThroughDerivatives(points, conditions, closed, curve)
                        : MbNurbs3D::CreateThroughTangents(points, closed, tangents, curve);
        if (result != rt_Success) {
            return result == rt_ParameterError ? PointsFault(points, closed)
                                               : builderr::KernelFailure;
        }
    } else {
        MbVector3D start, end;
        const bool tangents =
            Tangent(record, prefix + "startTangent", start) &&
            Tangent(record, prefix + "endTangent", end);
        result = MbNurbs3D::CreateThrough(points, closed, tangents ? &start : nullptr,
                                          tangents ? &end : nullptr, curve);
        if (result != rt_Success) {
            return result == rt_ParameterError ? PointsFault(points, closed)
                                               : builderr::KernelFailure;
        }
    }
    return builderr::None;
}

namespace {

rebuild::BuildOutcome BuildSpline(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    SPtr<MbNurbs3D> curve;
    outcome.errorCode = SplineOf(object.GetRecord(), "", curve, &part.GetComponent());
    outcome.result.geometry = curve;
    return outcome;
}

rebuild::BuildOutcome BuildMultiSplines(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const auto* count = object.GetRecord().GetAs<std::int64_t>("splineCount");
    if (!count || *count < 1) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (*count > 1000) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    std::vector<SPtr<const MbCurve3D>> curves;
    for (std::int64_t i = 0; i < *count; ++i) {
        SPtr<MbNurbs3D> curve;
        outcome.errorCode =
            SplineOf(object.GetRecord(), "spline" + std::to_string(i) + ".", curve,
                     &part.GetComponent());
        if (outcome.errorCode != builderr::None)
            return outcome;
        curves.push_back(curve);
    }
    outcome.result.geometry = SPtr<const MbRefItem>(new MbWireFrame(std::move(curves)));
    return outcome;
}

std::shared_ptr<const KindInfo> MakeMultiSplinesKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = multiSplinesKind;
    info->className = "MultiSplines";
    info->objectType = 289;
    info->baseName = L"Splines";
    info->interfaces = {{multiSplinesKind, {}}};
    info->builder = BuildMultiSplines;
    return info;
}

std::shared_ptr<const KindInfo> MakeSplineKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = splineKind;
    info->className = "CSpline3D";
    info->objectType = splineType;
    info->baseName = L"Spline";
    info->interfaces = {SplineParamsRow(), datum::GeometryCurveRow(), datum::ObjectCSRow()};
    for (InterfaceRow& row : CurveVertexRows(true))
        info->interfaces.push_back(std::move(row));
    info->builder = BuildSpline;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeSplineKind());
const PartObjectRegistrar::Registration multiRegistration =
    PartObjectRegistrar::Get().Register(MakeMultiSplinesKind());

} // namespace

SPtr<PartObject> CreateSpline(UniqueName& names, const std::vector<MbCartPoint3D>& points,
                              bool closed)
{
    ParamRecord record;
    NumberList list;
    list.reserve(points.size() * 3);
    for (const MbCartPoint3D& p : points)
        list.insert(list.end(), {p.x, p.y, p.z});
    record.Set("points", std::move(list));
    record.Set("closed", closed);
    return PartObjectRegistrar::Get().Create(splineKind, names, &record);
}

} // namespace model::curve
