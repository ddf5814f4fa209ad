#include "wiremodel3d/Curves/SimpleCurveKinds.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ObjectCS.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/CurveSupports.h"
#include "wiremodel3d/Curves/SupportedCurves.h"

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

std::int64_t SupportsKind(const ParamRecord& record, std::int64_t byPoints)
{
    const auto* kind = record.GetAs<std::int64_t>("supportsKind");
    return kind ? *kind : byPoints;
}

rebuild::BuildOutcome BuildSegment(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    if (const std::int64_t kind = SupportsKind(object.GetRecord(), 4); kind != 4) {
        outcome.errorCode =
            kind == 5 ? SupportedSegment(object.GetRecord(), part.GetComponent(),
                                         outcome.result.geometry)
                      : builderr::BadRecord;
        return outcome;
    }
    std::vector<MbCartPoint3D> points;
    outcome.errorCode = EvaluatePoints(object.GetRecord(), &part.GetComponent(), 2, points);
    if (outcome.errorCode != builderr::None)
        return outcome;
    if (points[0].DistanceToPoint(points[1]) <= Math::metricRegion) {
        outcome.errorCode = builderr::Coincident;
        return outcome;
    }
    outcome.result.geometry = SPtr<const MbRefItem>(new MbLineSegment3D(points[0], points[1]));
    return outcome;
}

rebuild::BuildOutcome BuildArc(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    if (const std::int64_t kind = SupportsKind(object.GetRecord(), 0); kind != 0) {
        outcome.errorCode =
            SupportedArc(object.GetRecord(), kind, part.GetComponent(), outcome.result.geometry);
        return outcome;
    }
    std::vector<MbCartPoint3D> p;
    outcome.errorCode = EvaluatePoints(object.GetRecord(), &part.GetComponent(), 3, p);
    if (outcome.errorCode != builderr::None)
        return outcome;
    const bool* closed = object.GetRecord().GetAs<bool>("closed");
    SPtr<const MbRefItem> arc(MbArc3D::Create(p[0], p[1], p[2], 1, closed && *closed));
    if (!arc) {
        // Why the kernel made none.
        const double eps = Math::metricRegion;
        if (p[0].DistanceToPoint(p[1]) <= eps || p[1].DistanceToPoint(p[2]) <= eps ||
            p[0].DistanceToPoint(p[2]) <= eps)
            outcome.errorCode = builderr::Coincident;
        else if ((p[1] - p[0]).Cross(p[2] - p[0]).Length() <=
                 eps * std::max((p[1] - p[0]).Length(), (p[2] - p[0]).Length()))
            outcome.errorCode = builderr::Collinear;
        else
            outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    outcome.result.geometry = arc;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeKind(unsigned kind, const char* className, unsigned type,
                                         const wchar_t* baseName, rebuild::Builder builder)
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    info->className = className;
    info->objectType = type;
    info->baseName = baseName;
    const bool arc = kind == arcKind;
    // The arc's own interface is IfArc3D, among its support rows.
    info->interfaces = {datum::GeometryCurveRow(), datum::ObjectCSRow()};
    if (!arc)
        info->interfaces.insert(info->interfaces.begin(), InterfaceRow{kind, {}});
    for (InterfaceRow& row : CurveSupportRows(arc))
        info->interfaces.push_back(std::move(row));
    info->builder = std::move(builder);
    return info;
}

const PartObjectRegistrar::Registration segmentRegistration = PartObjectRegistrar::Get().Register(
    MakeKind(segmentKind, "LineSegment3D", segmentType, L"Segment", BuildSegment));
const PartObjectRegistrar::Registration arcRegistration = PartObjectRegistrar::Get().Register(
    MakeKind(arcKind, "Arc3D", arcType, L"Arc", BuildArc));

} // namespace

SPtr<PartObject> Create(unsigned kind, UniqueName& names,
                        const std::vector<const CPoint3DParamBase*>& points)
{
    ParamRecord record;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i]->Write(record, PointPrefix(i));
    return PartObjectRegistrar::Get().Create(kind, names, &record);
}

} // namespace model::curve
