#include "wiremodel3d/Curves/WireFrameKinds.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/curves/MbWireFrame.h"
#include "geomix/operations/FaceIsoCurve.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "wiremodel3d/Curves/NurbsRecord.h"

#include <string>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

constexpr std::int64_t maxCurves = 1000;

std::string CurvePrefix(std::size_t index)
{
    return "curve" + std::to_string(index) + ".";
}

rebuild::BuildOutcome BuildWireFrame(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    const auto* count = object.GetRecord().GetAs<std::int64_t>("count");
    if (!count || *count < 1) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    if (*count > maxCurves) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    std::vector<SPtr<const MbCurve3D>> curves;
    for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) {
        MbNurbs3D::Data data;
        SPtr<MbNurbs3D> curve;
        if (!ReadNurbs(object.GetRecord(), CurvePrefix(i), data) ||
            MbNurbs3D::CreateFromData(data, curve) != rt_Success) {
            outcome.errorCode = builderr::BadRecord;
            return outcome;
        }
        curves.push_back(curve);
    }
    outcome.result.geometry = SPtr<const MbRefItem>(new MbWireFrame(std::move(curves)));
    return outcome;
}

rebuild::BuildOutcome BuildIsoSet(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const auto* faceRef = record.GetAs<ObjectRef>("ref0");
    const auto* countU = record.GetAs<std::int64_t>("countU");
    const auto* countV = record.GetAs<std::int64_t>("countV");
    const std::int64_t counts[2] = {countU ? *countU : 0, countV ? *countV : 0};
    if (!faceRef || counts[0] + counts[1] == 0) {
        outcome.errorCode = builderr::NotDefined;
        return outcome;
    }
    for (std::int64_t n : counts)
        if (n < 0 || n > maxCurves) {
            outcome.errorCode = builderr::BadSize;
            return outcome;
        }
    const std::optional<datum::LocatedFace> face = datum::FaceOfRef(part.GetComponent(), *faceRef);
    if (!face) {
        outcome.errorCode = builderr::MissingReference;
        return outcome;
    }
    std::vector<SPtr<const MbCurve3D>> curves;
    for (int fixedU = 1; fixedU >= 0; --fixedU) {
        const std::int64_t n = counts[fixedU == 1 ? 0 : 1];
        for (std::int64_t i = 0; i < n; ++i) {
            SPtr<const MbCurve3D> curve;
            const double percent = 100.0 * static_cast<double>(i + 1) / static_cast<double>(n + 1);
            outcome.errorCode = builderr::FromKernel(
                FaceIsoCurve(face->Solid(), *face->face, fixedU == 1, percent, curve));
            if (outcome.errorCode != builderr::None)
                return outcome;
            curves.push_back(curve);
        }
    }
    outcome.result.geometry = SPtr<const MbRefItem>(new MbWireFrame(std::move(curves)));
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
    info->interfaces = {{kind, {}}};
    info->builder = std::move(builder);
    return info;
}

const PartObjectRegistrar::Registration wireFrameRegistration =
    PartObjectRegistrar::Get().Register(
        MakeKind(wireFrameKind, "CWireFrame3D", 229, L"Wire frame", BuildWireFrame));
const PartObjectRegistrar::Registration isoSetRegistration = PartObjectRegistrar::Get().Register(
    MakeKind(isoSetKind, "IsoParamCurvesSet", 191, L"Iso curves", BuildIsoSet));

} // namespace

SPtr<PartObject> CreateWireFrame(UniqueName& names,
                                 const std::vector<SPtr<const MbCurve3D>>& curves)
{
    ParamRecord record;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SPtr<MbNurbs3D> nurbs;
        if (MbNurbs3D::CreateFromCurve(*curves[i], nurbs) != rt_Success)
            return nullptr;
        WriteNurbs(nurbs->GetData(), CurvePrefix(i), record);
    }
    record.Set("count", static_cast<std::int64_t>(curves.size()));
    return PartObjectRegistrar::Get().Create(wireFrameKind, names, &record);
}

} // namespace model::curve
