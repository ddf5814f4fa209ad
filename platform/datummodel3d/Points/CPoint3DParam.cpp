#include "datummodel3d/Points/CPoint3DParam.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/ModelObjects.h"
#include "geomix/ModelExtent.h"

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

void CPoint3DParamCoord::Write(ParamRecord& record, std::string_view prefix) const
{
    ClearPrefix(record, prefix);
    record.Set(Key(prefix, "type"), static_cast<std::int64_t>(GetType()));
    record.Set(Key(prefix, "x"), m_point.x);
    record.Set(Key(prefix, "y"), m_point.y);
    record.Set(Key(prefix, "z"), m_point.z);
    if (m_ref)
        record.Set(Key(prefix, "ref"), *m_ref);
}

std::unique_ptr<CPoint3DParamCoord> CPoint3DParamCoord::Read(const ParamRecord& record,
                                                             std::string_view prefix)
{
    const auto* type = record.GetAs<std::int64_t>(Key(prefix, "type"));
    const auto* x = record.GetAs<double>(Key(prefix, "x"));
    const auto* y = record.GetAs<double>(Key(prefix, "y"));
    const auto* z = record.GetAs<double>(Key(prefix, "z"));
    if (!type || *type != static_cast<std::int64_t>(Point3DParamType::coord) || !x || !y || !z)
        return nullptr;
    auto param = std::make_unique<CPoint3DParamCoord>(MbCartPoint3D(*x, *y, *z));
    if (const auto* ref = record.GetAs<ObjectRef>(Key(prefix, "ref")))
        param->m_ref = *ref;
    return param;
}

bool CPoint3DParamCoord::SetRefObject(const CompTrObject<IfSomething>* object,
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

unsigned CPoint3DParamCoord::Evaluate(const IfComponent* owner, const MbPlacement3D& place,
                                      MbCartPoint3D& point) const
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
    }
    point = base + place.GetAxisX() * m_point.x + place.GetAxisY() * m_point.y +
            place.GetAxisZ() * m_point.z;
    return Math::IsInExtent(point) ? builderr::None : builderr::BadSize;
}

std::unique_ptr<CPoint3DParamBase> ReadPoint3DParam(const ParamRecord& record,
                                                    std::string_view prefix)
{
    return CPoint3DParamCoord::Read(record, prefix);
}
