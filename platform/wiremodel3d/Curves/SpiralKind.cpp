#include "wiremodel3d/Curves/SpiralKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/ObjectCS.h"
#include "datummodel3d/SurfaceAxis.h"
#include "featuremodel3d/RecordValues.h"
#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbConeSpiral.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/CrookSpiral.h"
#include "wiremodel3d/Curves/CurvePoints.h"
#include "wiremodel3d/Curves/CurveRefs.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

bool Cylindric(const ParamRecord& record)
{
    const bool* cylindric = record.GetAs<bool>("cylindric");
    return !cylindric || *cylindric;
}

// The height of a spiral up to its height object: where its axis meets the object's plane, or
// the object's point seen along the axis; then the offset added from the object or kept short
// of it ("heightFromObject").
unsigned HeightByObject(const ParamRecord& record, const IfComponent& owner, double& height)
{
    const auto* ref = record.GetAs<ObjectRef>("heightObject");
    if (!ref)
        return builderr::NotDefined;
    const MbPlacement3D axis = PlacementOf(record);
    const MbVector3D z = axis.GetAxisZ();
    double along = 0.0;
    if (const std::optional<MbCartPoint3D> point = datum::PointOf(owner, *ref)) {
        along = (*point - axis.GetOrigin()).Dot(z);
    } else if (const std::optional<MbPlacement3D> plane = datum::PlaneOfRef(owner, *ref)) {
        const double across = z.Dot(plane->GetAxisZ());
        if (std::abs(across) <= Math::angleRegion)
            return builderr::NoIntersection;
        along = (plane->GetOrigin() - axis.GetOrigin()).Dot(plane->GetAxisZ()) / across;
    } else {
        return builderr::MissingReference;
    }
    const double* offset = record.GetAs<double>("heightOffset");
    const bool* from = record.GetAs<bool>("heightFromObject");
    const double shift = offset ? *offset : 0.0;
    if (!std::isfinite(shift))
        return builderr::NotFinite;
    height = along + (from && *from ? shift : -shift);
    return builderr::None;
}

// The diameter the object "diameter<n>Object" gives: twice the radius of an arc or circle, or
// of a cylinder (a cone: of its circle in its system's XY plane); none without the object.
unsigned DiameterByObject(const ParamRecord& record, const char* key, const IfComponent& owner,
                          double& diameter)
{
    const auto* ref = record.GetAs<ObjectRef>(key);
    if (!ref)
        return builderr::None;
    const std::optional<datum::Located> found = datum::Locate(owner, *ref);
    if (!found)
        return builderr::MissingReference;
    const auto* curveObject = QueryInterface<IfAnyCurve>(found->object);
    const SPtr<const MbCurve3D> curve = curveObject ? curveObject->GetCurve() : nullptr;
    if (const auto* arc = dynamic_cast<const MbArc3D*>(curve.get())) {
        diameter = 2.0 * arc->GetRadius();
        return builderr::None;
    }
    datum::Located face;
    if (const std::optional<datum::RevolvedSurface> revolved =
            datum::RevolvedSurfaceOf(datum::SurfaceOfRef(owner, *ref, face))) {
        diameter = 2.0 * revolved->radius;
        return builderr::None;
    }
    return builderr::NotSupported; // no diameter to take
}

// The crook curve "crookObject" (a curve or edge of the part) with ends.
unsigned CrookOf(const ParamRecord& record, const IfComponent& owner, SPtr<const MbCurve3D>& crook)
{
    const auto* ref = record.GetAs<ObjectRef>("crookObject");
    if (!ref)
        return builderr::NotDefined;
    crook = CurveOfRef(owner, *ref);
    if (!crook || !crook->IsBounded())
        return builderr::MissingReference;
    return std::isfinite(crook->GetLength()) ? builderr::None : builderr::KernelFailure;
}

rebuild::BuildOutcome BuildSpiral(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    operation::RecordValues values(record);
    const std::int64_t mode = values.Get<std::int64_t>("buildMode");
    double turns = values.Get<double>("turns");
    double step = values.Get<double>("step");
    double height = values.Get<double>("height");
    const std::int64_t heightType = values.Get<std::int64_t>("heightType");
    double diameter1 = values.Get<double>("diameter1");
    const double initial = values.Get<double>("initialAngle");
    const bool winding = values.Get<bool>("winding");
    const bool cylindric = Cylindric(record);
    SPtr<const MbCurve3D> crook;
    if (mode != 0 && heightType == 1) {
        if (const unsigned code = HeightByObject(record, part.GetComponent(), height)) {
            outcome.errorCode = code;
            return outcome;
        }
    } else if (mode != 0 && heightType == 2) {
        if (const unsigned code = CrookOf(record, part.GetComponent(), crook)) {
            outcome.errorCode = code;
            return outcome;
        }
        height = crook->GetLength();
    } else if (mode != 0 && heightType != 0) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    if (const unsigned code =
            DiameterByObject(record, "diameter1Object", part.GetComponent(), diameter1)) {
        outcome.errorCode = code;
        return outcome;
    }
    double diameter2 = diameter1;
    if (!cylindric) {
        const std::int64_t type = values.Get<std::int64_t>("diameter2Type");
        if (type == 2) {
            const double taper = values.Get<double>("taperAngle");
            const bool narrowing = values.Get<bool>("taperDirection");
            const double h = mode == 0 ? turns * step : height;
            diameter2 = diameter1 + (narrowing ? -2.0 : 2.0) * h * std::tan(taper * Math::DEGRAD);
        } else {
            diameter2 = values.Get<double>("diameter2");
            if (const unsigned code = DiameterByObject(record, "diameter2Object",
                                                       part.GetComponent(), diameter2)) {
                outcome.errorCode = code;
                return outcome;
            }
        }
    }
    if (!values.Complete() || mode < 0 || mode > 2) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    for (double v : {turns, step, height, diameter1, diameter2, initial})
        if (!std::isfinite(v)) {
            outcome.errorCode = builderr::NotFinite;
            return outcome;
        }
    if (mode == 1)
        turns = step > 0.0 ? height / step : 0.0;
    else if (mode == 2)
        step = turns > 0.0 ? height / turns : 0.0;
    if (crook) {
        const double* tol = record.GetAs<double>("tolerance");
        CrookSpiralParams params{0.5 * diameter1, 0.5 * diameter2, step, turns,
                                 initial * Math::DEGRAD, winding, PlacementOf(record).GetAxisX()};
        if (!(params.radius1 > 0.0) || !(params.radius2 > 0.0) || !(step > 0.0) ||
            !(turns > 0.0)) {
            outcome.errorCode = builderr::BadSize;
            return outcome;
        }
        SPtr<MbNurbs3D> wound;
        outcome.errorCode = CrookSpiral(*crook, params, tol ? *tol : 1e-3, wound);
        outcome.result.geometry = wound;
        return outcome;
    }
    SPtr<const MbRefItem> spiral(MbConeSpiral::Create(PlacementOf(record), 0.5 * diameter1,
                                                      0.5 * diameter2, step, turns,
                                                      initial * Math::DEGRAD, winding));
    if (!spiral) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    outcome.result.geometry = spiral;
    return outcome;
}

ParamRecord Defaults(bool cylindric)
{
    ParamRecord record;
    record.Set("cylindric", cylindric);
    record.Set("buildMode", std::int64_t{0});
    record.Set("turns", 5.0);
    record.Set("step", 10.0);
    record.Set("height", 50.0);
    record.Set("heightType", std::int64_t{0});
    record.Set("diameter1", 20.0);
    record.Set("diameter2", cylindric ? 20.0 : 40.0);
    record.Set("diameter2Type", std::int64_t{0});
    record.Set("taperAngle", 0.0);
    record.Set("taperDirection", false);
    record.Set("initialAngle", 0.0);
    record.Set("winding", false);
    return record;
}

std::shared_ptr<const KindInfo> MakeSpiralKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = spiralKind;
    info->className = "SpiralCylindric";
    ParamRecord conic;
    conic.Set("cylindric", false);
    conic.Set("diameter2", 40.0);
    info->aliases = {{"SpiralConic", conic}};
    info->classNameOf = [](const ParamRecord& record) -> std::string {
        return Cylindric(record) ? "SpiralCylindric" : "SpiralConic";
    };
    info->objectType = cylindricType;
    info->objectTypeOf = [](const ParamRecord& record) {
        return Cylindric(record) ? cylindricType : conicType;
    };
    info->baseName = L"Spiral";
    info->defaults = Defaults(true);
    info->interfaces = {{spiralKind, {}}, datum::GeometryCurveRow(), datum::ObjectCSRow()};
    info->builder = BuildSpiral;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeSpiralKind());

} // namespace

SPtr<PartObject> CreateSpiral(UniqueName& names, bool cylindric)
{
    const ParamRecord record = Defaults(cylindric);
    return PartObjectRegistrar::Get().Create(spiralKind, names, &record);
}

} // namespace model::curve
