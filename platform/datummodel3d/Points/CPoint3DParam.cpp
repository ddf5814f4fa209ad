#include "datummodel3d/Points/CPoint3DParam.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/PointParamKinds.h"
#include "geomix/ModelExtent.h"
#include "geomix/curves/MbArc3D.h"
#include "partmodel3d/IfAnyCurve.h"

#include <cmath>
#include <vector>

namespace {

std::string Key(std::string_view prefix, std::string_view field)
{
    return std::string(prefix) + std::string(field);
}

} // namespace

void ClearPrefix(ParamRecord& record, std::string_view prefix)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.GetValues())
        if (std::string_view(key).starts_with(prefix))
            keys.push_back(key);
    for (const std::string& key : keys)
        record.Remove(key);
}

void CPoint3DParamWithRef::Write(ParamRecord& record, std::string_view prefix) const
{
    ClearPrefix(record, prefix);
    record.Set(Key(prefix, "type"), static_cast<std::int64_t>(GetType()));
    record.Set(Key(prefix, "x"), m_point.x);
    record.Set(Key(prefix, "y"), m_point.y);
    record.Set(Key(prefix, "z"), m_point.z);
    if (m_ref)
        record.Set(Key(prefix, "ref"), *m_ref);
}

bool CPoint3DParamWithRef::ReadFrom(const ParamRecord& record, std::string_view prefix)
{
    const auto* type = record.GetAs<std::int64_t>(Key(prefix, "type"));
    const auto* x = record.GetAs<double>(Key(prefix, "x"));
    const auto* y = record.GetAs<double>(Key(prefix, "y"));
    const auto* z = record.GetAs<double>(Key(prefix, "z"));
    if (!type || *type != static_cast<std::int64_t>(GetType()) || !x || !y || !z)
        return false;
    m_point = MbCartPoint3D(*x, *y, *z);
    if (const auto* ref = record.GetAs<ObjectRef>(Key(prefix, "ref")))
        m_ref = *ref;
    return true;
}

bool CPoint3DParamWithRef::SetRefObject(const CompTrObject<IfSomething>* object,
                                        const IfComponent* owner)
{
    if (!object || !object->obj) {
        m_ref.reset();
        return true;
    }
    std::optional<ObjectRef> ref = model::datum::RefOf(*object, owner);
    if (!ref)
        return false;
    m_ref = std::move(ref);
    return true;
}

unsigned CPoint3DParamWithRef::Displaced(const IfComponent* owner, const MbPlacement3D& place,
                                         bool refRequired, MbCartPoint3D& point) const
{
    if (!std::isfinite(m_point.x) || !std::isfinite(m_point.y) || !std::isfinite(m_point.z))
        return builderr::NotFinite;
    MbCartPoint3D base = place.GetOrigin();
    if (m_ref) {
        const std::optional<MbCartPoint3D> at =
            owner ? model::datum::PointOf(*owner, *m_ref) : std::nullopt;
        if (!at)
            return builderr::MissingReference;
        base = *at;
    } else if (refRequired) {
        return builderr::NotDefined;
    }
    point = base + place.GetAxisX() * m_point.x + place.GetAxisY() * m_point.y +
            place.GetAxisZ() * m_point.z;
    return Math::IsInExtent(point) ? builderr::None : builderr::BadSize;
}

unsigned CPoint3DParamCenter::Evaluate(const IfComponent* owner, const MbPlacement3D&,
                                       MbCartPoint3D& point) const
{
    if (!GetRefObject())
        return builderr::NotDefined;
    const std::optional<model::datum::Located> found =
        owner ? model::datum::Locate(*owner, *GetRefObject()) : std::nullopt;
    const auto* object = found ? QueryInterface<IfAnyCurve>(found->object) : nullptr;
    const SPtr<const MbCurve3D> curve = object ? object->GetCurve() : nullptr;
    if (!curve)
        return builderr::MissingReference;
    const auto* arc = dynamic_cast<const MbArc3D*>(curve.get());
    if (!arc)
        return builderr::NotSupported;
    point = arc->GetCentre();
    point.Transform(found->toOwner);
    return builderr::None;
}

std::unique_ptr<CPoint3DParamCoord> CPoint3DParamCoord::Read(const ParamRecord& record,
                                                             std::string_view prefix)
{
    auto param = std::make_unique<CPoint3DParamCoord>();
    return param->ReadFrom(record, prefix) ? std::move(param) : nullptr;
}

std::unique_ptr<CPoint3DParamDisplace> CPoint3DParamDisplace::Read(const ParamRecord& record,
                                                                   std::string_view prefix)
{
    auto param = std::make_unique<CPoint3DParamDisplace>();
    return param->ReadFrom(record, prefix) ? std::move(param) : nullptr;
}

std::unique_ptr<CPoint3DParamCenter> CPoint3DParamCenter::Read(const ParamRecord& record,
                                                               std::string_view prefix)
{
    auto param = std::make_unique<CPoint3DParamCenter>();
    return param->ReadFrom(record, prefix) ? std::move(param) : nullptr;
}

std::unique_ptr<CPoint3DParamBase> ReadPoint3DParam(const ParamRecord& record,
                                                    std::string_view prefix)
{
    const auto* type = record.GetAs<std::int64_t>(Key(prefix, "type"));
    if (!type)
        return nullptr;
    switch (static_cast<Point3DParamType>(*type)) {
    case Point3DParamType::coord:
        return CPoint3DParamCoord::Read(record, prefix);
    case Point3DParamType::displace:
        return CPoint3DParamDisplace::Read(record, prefix);
    case Point3DParamType::center:
        return CPoint3DParamCenter::Read(record, prefix);
    case Point3DParamType::intersect:
        return CPoint3DParamIntersect::Read(record, prefix);
    case Point3DParamType::curve:
        return CPoint3DParamCurve::Read(record, prefix);
    case Point3DParamType::surface:
        return CPoint3DParamSurface::Read(record, prefix);
    case Point3DParamType::projection:
        return CPoint3DParamProjection::Read(record, prefix);
    case Point3DParamType::cylindric:
        return CPoint3DParamCylindr::Read(record, prefix);
    case Point3DParamType::spheric:
        return CPoint3DParamSpheric::Read(record, prefix);
    case Point3DParamType::betweenPoints:
        return CPoint3DParamBetweenPoints::Read(record, prefix);
    }
    return nullptr;
}
