#include "wiremodel3d/Curves/UnhistoriedCurveKind.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/GeometryRows.h"
#include "geomix/curves/MbNurbs3D.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <cmath>

namespace model::curve {

namespace {

using builder::impl::PartObjectRegistrar;

void WriteData(const MbNurbs3D::Data& data, ParamRecord& record)
{
    NumberList poles, multiplicities;
    for (const MbCartPoint3D& p : data.poles)
        poles.insert(poles.end(), {p.x, p.y, p.z});
    for (int m : data.multiplicities)
        multiplicities.push_back(m);
    record.Set("nurbs.poles", std::move(poles));
    record.Set("nurbs.weights", NumberList(data.weights));
    record.Set("nurbs.knots", NumberList(data.knots));
    record.Set("nurbs.multiplicities", std::move(multiplicities));
    record.Set("nurbs.degree", std::int64_t{data.degree});
    record.Set("nurbs.periodic", data.periodic);
}

bool ReadData(const ParamRecord& record, MbNurbs3D::Data& data)
{
    const auto* poles = record.GetAs<NumberList>("nurbs.poles");
    const auto* weights = record.GetAs<NumberList>("nurbs.weights");
    const auto* knots = record.GetAs<NumberList>("nurbs.knots");
    const auto* multiplicities = record.GetAs<NumberList>("nurbs.multiplicities");
    const auto* degree = record.GetAs<std::int64_t>("nurbs.degree");
    const bool* periodic = record.GetAs<bool>("nurbs.periodic");
    if (!poles || !weights || !knots || !multiplicities || !degree || !periodic ||
        poles->size() % 3 != 0 || *degree < 1 || *degree > 25)
        return false;
    for (std::size_t i = 0; i < poles->size(); i += 3)
        data.poles.emplace_back((*poles)[i], (*poles)[i + 1], (*poles)[i + 2]);
    data.weights = *weights;
    data.knots = *knots;
    for (double m : *multiplicities) {
        if (!(m >= 1.0 && m <= 26.0) || m != std::floor(m))
            return false;
        data.multiplicities.push_back(static_cast<int>(m));
    }
    data.degree = static_cast<int>(*degree);
    data.periodic = *periodic;
    return true;
}

rebuild::BuildOutcome BuildUnhistoried(PartObject& object, PartRebuildResult&)
{
    rebuild::BuildOutcome outcome;
    MbNurbs3D::Data data;
    SPtr<MbNurbs3D> curve;
    if (!ReadData(object.GetRecord(), data) ||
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
    WriteData(nurbs->GetData(), record);
    return PartObjectRegistrar::Get().Create(unhistoriedKind, names, &record);
}

} // namespace model::curve
