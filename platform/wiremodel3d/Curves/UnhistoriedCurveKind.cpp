#include "wiremodel3d/Curves/UnhistoriedCurveKind.h"

#include "wiremodel3d/Curves/NurbsRecord.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

rebuild::BuildOutcome BuildUnhistoried(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    MbNurbs3D::Data data;
    SPtr<MbNurbs3D> curve;
    if (!ReadNurbs(object.GetRecord(), "nurbs.", data) ||
        MbNurbs3D::CreateFromData(data, curve) != rt_Success) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    outcome.result.geometry = curve;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeUnhistoriedKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = unhistoriedKind;
    info->className = "CUnhistoredCurve3D";
    info->objectType = unhistoriedType;
    info->baseName = L"Curve";
    info->interfaces = {{unhistoriedKind, {}}, datum::GeometryCurveRow()};
    info->builder = BuildUnhistoried;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeUnhistoriedKind());

} // namespace

SPtr<PartObject> CreateUnhistoried(UniqueName& names, const MbCurve3D& curve)
{
    SPtr<MbNurbs3D> nurbs;
    if (MbNurbs3D::CreateFromCurve(curve, nurbs) != rt_Success)
        return nullptr;
    ParamRecord record;
    WriteNurbs(nurbs->GetData(), "nurbs.", record);
    return PartObjectRegistrar::Get().Create(unhistoriedKind, names, &record);
}

} // namespace model::curve
