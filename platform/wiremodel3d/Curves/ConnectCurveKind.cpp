// The connecting curve (registrar key 2186, class "ConnectCurveOperation", object type 133):
// a spline from an end of the curve "ref0" to an end of the curve "ref1" ("end0", "end1": false
// the start, true the end), leaving and arriving along the curves (tangent, scaled by
// "weight0", "weight1", 1 by default, to the distance between the ends). Built as an MbNurbs3D
// through the two ends with those tangents.
//
// Faults: an element missing (NotDefined) or not found (MissingReference), ends that coincide
// (Coincident), a weight not finite (NotFinite) or not above 0 (BadSize).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

// An end of a curve and the direction leaving the curve there.
struct End
{
    MbCartPoint3D point;
    MbVector3D away;
};

unsigned EndOf(const IfComponent& owner, const ParamRecord& record, int index, End& end)
{
    const auto* ref = record.GetAs<ObjectRef>(index == 0 ? "ref0" : "ref1");
    if (!ref)
        return builderr::NotDefined;
    const SPtr<const MbCurve3D> curve = CurveOfRef(owner, *ref);
    if (!curve || !curve->IsBounded())
        return builderr::MissingReference;
    const bool* atEnd = record.GetAs<bool>(index == 0 ? "end0" : "end1");
    const double t = atEnd && *atEnd ? curve->GetTMax() : curve->GetTMin();
    curve->PointOn(t, end.point);
    curve->FirstDer(t, end.away);
    if (!(atEnd && *atEnd))
        end.away.Invert(); // at the start the curve leaves backwards
    if (!end.away.Normalize())
        return builderr::NoSuchSolution; // no direction at that end
    return builderr::None;
}

rebuild::BuildOutcome BuildConnect(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    End ends[2];
    for (int i = 0; i < 2; ++i)
        if ((outcome.errorCode = EndOf(part.GetComponent(), record, i, ends[i])))
            return outcome;
    const double gap = ends[0].point.DistanceToPoint(ends[1].point);
    if (gap <= Math::metricRegion) {
        outcome.errorCode = builderr::Coincident;
        return outcome;
    }
    double weights[2] = {1.0, 1.0};
    for (int i = 0; i < 2; ++i)
        if (const double* w = record.GetAs<double>(i == 0 ? "weight0" : "weight1")) {
            if (!std::isfinite(*w)) {
                outcome.errorCode = builderr::NotFinite;
                return outcome;
            }
            if (!(*w > 0.0)) {
                outcome.errorCode = builderr::BadSize;
                return outcome;
            }
            weights[i] = *w;
        }
    // Leaving the first curve along it, arriving against the second's leaving direction.
    const MbVector3D start = ends[0].away * (gap * weights[0]);
    const MbVector3D end = ends[1].away * (-gap * weights[1]);
    SPtr<MbNurbs3D> spline;
    outcome.errorCode = builderr::FromKernel(
        MbNurbs3D::CreateThrough({ends[0].point, ends[1].point}, false, &start, &end, spline));
    outcome.result.geometry = spline;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeConnectKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2186;
    info->className = "ConnectCurveOperation";
    info->objectType = 133;
    info->baseName = L"Connecting curve";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildConnect;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeConnectKind());

} // namespace

} // namespace model::curve
