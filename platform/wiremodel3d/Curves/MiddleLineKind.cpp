// The middle line (registrar key 2440, class "MiddleLine3D", object type 323): the curve midway
// between the curves "ref0" and "ref1", point by point at the same share of each one's
// parameter range (the second run backwards with "reversed"), fitted within "tolerance" (0.001
// by default; FitToFunction).
//
// Faults: a curve missing (NotDefined), not found or without ends (MissingReference), a middle
// that shrinks to a point (Coincident), a
// tolerance not finite (NotFinite) or not above 0 (BadSize), a middle the fit cannot follow
// (ToleranceNotReached).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/Math.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"
#include "wiremodel3d/Curves/FunctionFit.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

SPtr<const MbCurve3D> CurveOf(const IfComponent& owner, const ObjectRef* ref)
{
    SPtr<const MbCurve3D> curve = ref ? CurveOfRef(owner, *ref) : nullptr;
    return curve && curve->IsBounded() ? curve : nullptr;
}

rebuild::BuildOutcome BuildMiddle(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* first = record.GetAs<ObjectRef>("ref0");
    const auto* second = record.GetAs<ObjectRef>("ref1");
    const double* tol = record.GetAs<double>("tolerance");
    const bool* reversed = record.GetAs<bool>("reversed");
    const double tolerance = tol ? *tol : 1e-3;
    if (!first || !second) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (!std::isfinite(tolerance) || !(tolerance > 0.0)) {
        outcome.errorCode = std::isfinite(tolerance) ? builderr::BadSize : builderr::NotFinite;
        return outcome;
    }
    const SPtr<const MbCurve3D> a = CurveOf(part.GetComponent(), first);
    const SPtr<const MbCurve3D> b = CurveOf(part.GetComponent(), second);
    if (!a || !b) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    const bool back = reversed && *reversed;
    SPtr<MbNurbs3D> middle;
    outcome.errorCode = FitToFunction(
        [&](double s, MbCartPoint3D& point) {
            MbCartPoint3D p, q;
            a->PointOn(a->GetTMin() + s * (a->GetTMax() - a->GetTMin()), p);
            const double share = back ? 1.0 - s : s;
            b->PointOn(b->GetTMin() + share * (b->GetTMax() - b->GetTMin()), q);
            point = MbCartPoint3D(0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0.5 * (p.z + q.z));
            return true;
        },
        0.0, 1.0, tolerance, middle);
    if (outcome.errorCode == builderr::None && !(middle->GetLength() > Math::metricRegion)) {
        outcome.errorCode = builderr::Coincident; // the middle shrinks to a point
        return outcome;
    }
    outcome.result.geometry = middle;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeMiddleKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2440;
    info->className = "MiddleLine3D";
    info->objectType = 323;
    info->baseName = L"Middle line";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildMiddle;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeMiddleKind());

} // namespace

} // namespace model::curve
