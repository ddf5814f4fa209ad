// The trimmed curve (registrar key 2187, class "TrimmedCurveOperation", object type 134): the
// stretch of the curve "ref0" between its points nearest "ref1" and "ref2" (points or vertices),
// or, without them, between "t1" and "t2" in percent of the curve's range (tmin + p/100 (tmax -
// tmin)); on a closed curve it runs from the first limit to the second through the seam when
// the second comes before the first. Built as an MbTrimmedCurve3D whose length is that of the
// stretch.
//
// Faults: an element missing (NotDefined) or not found (MissingReference), a limit not finite
// (NotFinite), limits outside the range or an empty stretch (BadSize).
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbTrimmedCurve3D.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildTrimmed(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* curveRef = record.GetAs<ObjectRef>("ref0");
    if (!curveRef) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    const IfComponent& owner = part.GetComponent();
    SPtr<const MbCurve3D> curve = CurveOfRef(owner, *curveRef);
    if (!curve || !curve->IsBounded()) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    const double t0 = curve->GetTMin(), range = curve->GetTMax() - curve->GetTMin();
    double limits[2] = {0.0, 0.0};
    for (int i = 0; i < 2; ++i) {
        if (const auto* point = record.GetAs<ObjectRef>(i == 0 ? "ref1" : "ref2")) {
            const std::optional<MbCartPoint3D> at = datum::PointOf(owner, *point);
            if (!at) {
                outcome.errorCode = builderr::MissingReference;
                return outcome;
            }
            limits[i] = datum::NearestParam(*curve, *at);
        } else if (const double* percent = record.GetAs<double>(i == 0 ? "t1" : "t2")) {
            if (!std::isfinite(*percent)) {
                outcome.errorCode = builderr::NotFinite;
                return outcome;
            }
            limits[i] = t0 + *percent / 100.0 * range;
        } else {
            outcome.errorCode = builderr::NotDefined;
            return outcome;
        }
    }
    SPtr<const MbRefItem> trimmed(MbTrimmedCurve3D::Create(curve, limits[0], limits[1]));
    if (!trimmed)
        outcome.errorCode = builderr::BadSize;
    outcome.result.geometry = trimmed;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeTrimmedKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = 2187;
    info->className = "TrimmedCurveOperation";
    info->objectType = 134;
    info->baseName = L"Trimmed curve";
    info->interfaces = {{info->kind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildTrimmed;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeTrimmedKind());

} // namespace

} // namespace model::curve
