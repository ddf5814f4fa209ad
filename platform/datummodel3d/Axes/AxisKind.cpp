#include "datummodel3d/Axes/AxisKind.h"

#include "datummodel3d/Axes/IfConstructiveAxis.h"
#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/GeometryRows.h"
#include "datummodel3d/MethodKinds.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Planes/PlaneGeometry.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbLine3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "datummodel3d/SurfaceAxis.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <array>

namespace model::axis {

namespace {

using builder::impl::PartObjectRegistrar;

using datum::KindMethod;
using datum::TypeRecord;

constexpr std::array<KindMethod, 5> methods = {{{"CAxis2Vertices", 9},
                                            {"CAxis2Planes", 46},
                                            {"CAxisConeFace", 11},
                                            {"CAxisEdge", 12},
                                            {"CAxis1PointDirection", 156}}};

const KindMethod& MethodOf(const ParamRecord& record)
{
    const auto* type = record.GetAs<std::int64_t>("type");
    return type && *type >= 0 && *type < static_cast<std::int64_t>(methods.size())
               ? methods[static_cast<std::size_t>(*type)]
               : methods[0];
}

unsigned PointAt(const RefConstructiveAxis& param, std::size_t index, MbCartPoint3D& point)
{
    const ObjectRef* ref = param.GetRef(index);
    if (!ref)
        return builderr::NotDefined;
    const std::optional<MbCartPoint3D> found = datum::PointOf(*param.GetOwner(), *ref);
    if (!found)
        return builderr::MissingReference;
    point = *found;
    return Math::IsInExtent(point) ? builderr::None : builderr::BadSize;
}

unsigned PlaneAt(const RefConstructiveAxis& param, std::size_t index, MbPlacement3D& plane)
{
    const ObjectRef* ref = param.GetRef(index);
    if (!ref)
        return builderr::NotDefined;
    const std::optional<MbPlacement3D> found = datum::PlaneOfRef(*param.GetOwner(), *ref);
    if (!found)
        return builderr::MissingReference;
    plane = *found;
    return builderr::None;
}

// A direction from an axis, a straight edge or a plane (its normal).
unsigned DirectionAt(const RefConstructiveAxis& param, std::size_t index, MbVector3D& direction)
{
    const ObjectRef* ref = param.GetRef(index);
    if (!ref)
        return builderr::NotDefined;
    if (const auto line = datum::LineOfRef(*param.GetOwner(), *ref)) {
        direction = line->GetAxisZ();
        return builderr::None;
    }
    if (const auto plane = datum::PlaneOfRef(*param.GetOwner(), *ref)) {
        direction = plane->GetAxisZ();
        return builderr::None;
    }
    return builderr::MissingReference;
}

} // namespace

unsigned ComputeAxis(const RefConstructiveAxis& param, SPtr<const MbCurve3D>& curve)
{
    curve.reset();
    const IfComponent* owner = param.GetOwner();
    if (!owner)
        return builderr::MissingReference;
    switch (param.GetType()) {
    case AxisParamType::twoPoints: {
        MbCartPoint3D a, b;
        if (const unsigned code = PointAt(param, 0, a))
            return code;
        if (const unsigned code = PointAt(param, 1, b))
            return code;
        if (a.DistanceToPoint(b) <= Math::metricRegion)
            return builderr::Coincident;
        curve = SPtr<const MbCurve3D>(new MbLineSegment3D(a, b));
        return builderr::None;
    }
    case AxisParamType::twoPlanes: {
        MbPlacement3D a, b;
        if (const unsigned code = PlaneAt(param, 0, a))
            return code;
        if (const unsigned code = PlaneAt(param, 1, b))
            return code;
        MbCartPoint3D point;
        MbVector3D direction;
        if (!datum::PlanesMeet(a, b, point, direction))
            return builderr::NoIntersection;
        curve = SPtr<const MbCurve3D>(new MbLine3D(point, direction));
        return builderr::None;
    }
    case AxisParamType::coneFace: {
        const ObjectRef* ref = param.GetRef(0);
        if (!ref)
            return builderr::NotDefined;
        datum::Located found;
        const MbSurface* surface = datum::SurfaceOfRef(*owner, *ref, found);
        if (!surface)
            return builderr::MissingReference;
        std::optional<MbPlacement3D> axis = datum::SurfaceAxisOf(surface);
        if (!axis)
            return builderr::NotSupported;
        axis->Transform(found.toOwner);
        curve = SPtr<const MbCurve3D>(new MbLine3D(axis->GetOrigin(), axis->GetAxisZ()));
        return builderr::None;
    }
    case AxisParamType::edge: {
        const ObjectRef* ref = param.GetRef(0);
        if (!ref)
            return builderr::NotDefined;
        const std::optional<datum::Located> found = datum::Locate(*owner, *ref);
        const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
        const SPtr<const MbCurve3D> edge = object ? object->GetCurve() : nullptr;
        if (!edge)
            return builderr::MissingReference;
        if (!edge->IsStraight())
            return builderr::NotSupported;
        const std::optional<MbAxis3D> line = datum::LineOfRef(*owner, *ref);
        if (!line)
            return builderr::MissingReference;
        if (edge->IsBounded()) {
            MbCartPoint3D start = edge->GetLimitPoint(1), end = edge->GetLimitPoint(2);
            curve = SPtr<const MbCurve3D>(new MbLineSegment3D(start.Transform(found->toOwner),
                                                              end.Transform(found->toOwner)));
        } else {
            curve = SPtr<const MbCurve3D>(new MbLine3D(line->GetOrigin(), line->GetAxisZ()));
        }
        return builderr::None;
    }
    case AxisParamType::pointDirection: {
        MbCartPoint3D point;
        MbVector3D direction;
        if (const unsigned code = PointAt(param, 0, point))
            return code;
        if (const unsigned code = DirectionAt(param, 1, direction))
            return code;
        if (static_cast<const ICAxis1PointDirection&>(param).IsReversed())
            direction.Invert();
        curve = SPtr<const MbCurve3D>(new MbLine3D(point, direction));
        return builderr::None;
    }
    }
    return builderr::BadRecord;
}

namespace {

unsigned Compute(PartObject& object, const IfComponent* owner, SPtr<const MbCurve3D>& curve)
{
    std::unique_ptr<RefConstructiveAxis> param = BindAxisParam(object);
    if (!param)
        return builderr::BadRecord;
    param->SetOwner(owner);
    return ComputeAxis(*param, curve);
}

class AxisFacet final : public datum::DatumFacet<IfConstructiveAxis>
{
public:
    using DatumFacet::DatumFacet;

    RefConstructiveAxis* GetParam() const override
    {
        return Bound(m_param, BindAxisParam);
    }
    void SetParam(const RefConstructiveAxis& param) override
    {
        TakeValues(param);
    }
    AxisParamType GetParamType() const override
    {
        const auto* type = Owner().GetRecord().GetAs<std::int64_t>("type");
        return static_cast<AxisParamType>(type ? *type : 0);
    }
    unsigned Rebuild(const IfComponent* component) override
    {
        SetContext(component);
        return BuildOutside([&](SPtr<const MbRefItem>& geometry) {
            SPtr<const MbCurve3D> curve;
            const unsigned code = Compute(Owner(), Component(), curve);
            geometry = curve;
            return code;
        });
    }
    std::optional<MbAxis3D> GetAxis() const override
    {
        const auto* curve = dynamic_cast<const MbCurve3D*>(Owner().GetResult().geometry.get());
        if (!curve)
            return std::nullopt;
        MbCartPoint3D start;
        MbVector3D direction;
        curve->PointOn(curve->GetTMin(), start);
        curve->FirstDer(curve->GetTMin(), direction);
        if (const auto* line = dynamic_cast<const MbLine3D*>(curve))
            return MbAxis3D(line->GetOrigin(), line->GetDirection());
        return MbAxis3D(start, direction);
    }

private:
    mutable std::unique_ptr<RefConstructiveAxis> m_param;
};

rebuild::BuildOutcome BuildAxis(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    SPtr<const MbCurve3D> curve;
    outcome.errorCode = Compute(object, &part.GetComponent(), curve);
    outcome.result.geometry = curve;
    return outcome;
}

std::shared_ptr<const KindInfo> MakeAxisKind()
{
    auto info = std::make_shared<KindInfo>();
    info->kind = kind;
    datum::SetMethodNames(*info, methods, MethodOf);
    info->baseName = L"Axis";
    info->interfaces = {
        {iid::IfConstructiveAxis, [](PartObject& o) { return std::make_unique<AxisFacet>(o); }},
        datum::GeometryCurveRow()};
    info->builder = BuildAxis;
    return info;
}

const PartObjectRegistrar::Registration registration =
    PartObjectRegistrar::Get().Register(MakeAxisKind());

} // namespace

SPtr<PartObject> Create(UniqueName& names, AxisParamType type)
{
    const ParamRecord record = TypeRecord(static_cast<std::int64_t>(type));
    return PartObjectRegistrar::Get().Create(kind, names, &record);
}

} // namespace model::axis
