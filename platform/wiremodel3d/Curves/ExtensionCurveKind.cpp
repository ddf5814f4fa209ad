// The extended curve (registrar key 2374, class "ExtensionCurve", object type 281): the curve
// "ref0" carried on straight along its tangent by "length1" before its start and "length2"
// after its end (either may be 0), as an MbContour3D of the extensions and the curve.
//
// Faults: the curve missing (NotDefined) or not found or without ends (MissingReference), a
// length not finite (NotFinite), below 0, both 0, or outside the model extent (BadSize), an end
// without direction (NoSuchSolution).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbContour3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildExtension(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* ref = record.GetAs<ObjectRef>("ref0");
    const double* l1 = record.GetAs<double>("length1");
    const double* l2 = record.GetAs<double>("length2");
    const double lengths[2] = {l1 ? *l1 : 0.0, l2 ? *l2 : 0.0};
    if (!ref) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    for (double l : lengths)
        if (!std::isfinite(l)) {
            outcome.errorCode = builderr::NotFinite;
            return outcome;
        } else if (l < 0.0 || l > Math::maxLength) {
            outcome.errorCode = builderr::BadSize;
            return outcome;
        }
    if (lengths[0] == 0.0 && lengths[1] == 0.0) {
        outcome.errorCode = builderr::BadSize; // nothing to extend
        return outcome;
    }
    const SPtr<const MbCurve3D> curve = CurveOfRef(part.GetComponent(), *ref);
    if (!curve || !curve->IsBounded() || curve->IsClosed()) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    // The extension at each end, leaving the curve along its tangent.
    SPtr<const MbCurve3D> pieces[2];
    for (int end = 0; end < 2; ++end) {
        if (lengths[end] == 0.0)
            continue;
        const double t = end == 0 ? curve->GetTMin() : curve->GetTMax();
        MbCartPoint3D at;
        MbVector3D away;
        curve->PointOn(t, at);
        curve->FirstDer(t, away);
        if (end == 0)
            away.Invert();
        if (!away.Normalize()) {
            outcome.errorCode = builderr::NoSuchSolution;
            return outcome;
        }
        const MbCartPoint3D tip = at + away * lengths[end];
        if (!Math::IsInExtent(tip)) {
            outcome.errorCode = builderr::BadSize;
            return outcome;
        }
        pieces[end] = SPtr<const MbCurve3D>(
            end == 0 ? new MbLineSegment3D(tip, at) : new MbLineSegment3D(at, tip));
    }
    auto contour = SPtr<MbContour3D>(new MbContour3D);
    if (pieces[0])
        contour->AddSegment(pieces[0]);
    contour->AddSegment(curve);
    if (pieces[1])
        contour->AddSegment(pieces[1]);
    outcome.result.geometry = contour;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeExtensionKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2374;
    info->className = "ExtensionCurve";
    info->objectType = 281;
    info->baseName = L"Extended curve";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildExtension;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeExtensionKind());

} // namespace

} // namespace model::curve
