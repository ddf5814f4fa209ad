#include "datummodel3d/Planes/PlaneParam.h"

#include "datummodel3d/ModelObjects.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/PartObject.h"

#include <string>

namespace {

constexpr std::size_t maxRefs = 3;

std::string RefKey(std::size_t index)
{
    return "ref" + std::to_string(index);
}

} // namespace

IfRefConstructivePlane::IfRefConstructivePlane(PlaneParamType type, PartObject* plane)
    : m_type(type), m_binding(plane)
{
    if (!plane) {
        ParamRecord record;
        record.Set("type", static_cast<std::int64_t>(type));
        m_binding.Store(std::move(record));
    }
}

bool IfRefConstructivePlane::IsNormalReversed() const
{
    const bool* reversed = m_binding.Record().GetAs<bool>("normalReversed");
    return reversed && *reversed;
}

void IfRefConstructivePlane::SetNormalReversed(bool reversed)
{
    ParamRecord record = m_binding.Record();
    record.Set("normalReversed", reversed);
    m_binding.Store(std::move(record));
}

void IfRefConstructivePlane::ClearReferences()
{
    ParamRecord record = m_binding.Record();
    for (std::size_t i = 0; i < maxRefs; ++i)
        record.Remove(RefKey(i));
    m_binding.Store(std::move(record));
}

std::int64_t IfRefConstructivePlane::GetSolution() const
{
    const auto* solution = m_binding.Record().GetAs<std::int64_t>("solution");
    return solution ? *solution : 0;
}

void IfRefConstructivePlane::SetSolution(std::int64_t solution)
{
    ParamRecord record = m_binding.Record();
    record.Set("solution", solution);
    m_binding.Store(std::move(record));
}

const ObjectRef* IfRefConstructivePlane::GetRef(std::size_t index) const
{
    return index < maxRefs ? m_binding.Record().GetAs<ObjectRef>(RefKey(index)) : nullptr;
}

CompTrObject<IfSomething> IfRefConstructivePlane::GetReference(std::size_t index) const
{
    const ObjectRef* ref = GetRef(index);
    const IfComponent* owner = m_binding.Owner();
    const auto found = ref && owner ? model::datum::Locate(*owner, *ref) : std::nullopt;
    if (!found)
        return {};
    return {found->object, found->component, const_cast<IfComponent*>(owner)};
}

bool IfRefConstructivePlane::SetReference(std::size_t index, const CompTrObject<IfSomething>& object)
{
    if (index >= maxRefs)
        return false;
    if (!object.obj) {
        SetRef(index, nullptr);
        return true;
    }
    const std::optional<ObjectRef> ref = model::datum::RefOf(object, m_binding.Owner());
    if (!ref)
        return false;
    SetRef(index, &*ref);
    return true;
}

void IfRefConstructivePlane::SetRef(std::size_t index, const ObjectRef* ref)
{
    if (index >= maxRefs)
        return;
    ParamRecord record = m_binding.Record();
    if (ref)
        record.Set(RefKey(index), *ref);
    else
        record.Remove(RefKey(index));
    m_binding.Store(std::move(record));
}

std::size_t IfRefConstructivePlane::GetDefinedCount() const
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < maxRefs; ++i)
        count += GetRef(i) != nullptr;
    return count;
}

ParamRecord IfRefConstructivePlane::GetValues() const
{
    ParamRecord values;
    for (const char* key : {"normalReversed", "offset", "angle", "solution"})
        if (const ParamValue* value = m_binding.Record().Get(key))
            values.Set(key, *value);
    for (std::size_t i = 0; i < maxRefs; ++i)
        if (const ObjectRef* ref = GetRef(i))
            values.Set(RefKey(i), *ref);
    values.Set("type", static_cast<std::int64_t>(m_type));
    return values;
}

double IfRefConstructivePlane::GetNumber(const char* key) const
{
    const double* value = m_binding.Record().GetAs<double>(key);
    return value ? *value : 0.0;
}

void IfRefConstructivePlane::SetNumber(const char* key, double value)
{
    ParamRecord record = m_binding.Record();
    record.Set(key, value);
    m_binding.Store(std::move(record));
}

bool ICPlane3Vertices::IsVertex(const CompTrObject<IfSomething>& object) const
{
    const std::optional<ObjectRef> ref = model::datum::RefOf(object, GetOwner());
    if (!ref)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (const ObjectRef* vertex = GetRef(i); vertex && *vertex == *ref)
            return true;
    return false;
}

bool ICPlane3Vertices::IsAcceptable(const CompTrObject<IfSomething>& object,
                                    const IfComponent* component) const
{
    return QueryInterface<IfAnyPoint>(object.obj) && model::datum::RefOf(object, component);
}

namespace {

std::unique_ptr<IfRefConstructivePlane> MakeParam(PlaneParamType type, PartObject* plane)
{
    switch (type) {
    case PlaneParamType::offset:
        return std::make_unique<IOffsetCPlane>(plane);
    case PlaneParamType::threePoints:
        return std::make_unique<ICPlane3Vertices>(plane);
    case PlaneParamType::angle:
        return std::make_unique<ICPlaneAngle>(plane);
    case PlaneParamType::normalToSurface:
    case PlaneParamType::tangentToSurface:
        return std::make_unique<ICPlaneWithSurface>(type, plane);
    case PlaneParamType::edgePoint:
    case PlaneParamType::planeCurve:
    case PlaneParamType::parallel:
    case PlaneParamType::perpendicular:
    case PlaneParamType::tangentAtPoint:
    case PlaneParamType::lineToEdge:
    case PlaneParamType::lineToFace:
    case PlaneParamType::middle:
        return std::make_unique<ICPlaneTwoElements>(type, plane);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<IfRefConstructivePlane> CreatePlaneParam(PlaneParamType type)
{
    return MakeParam(type, nullptr);
}

std::unique_ptr<IfRefConstructivePlane> BindPlaneParam(PartObject& plane)
{
    const auto* type = plane.GetRecord().GetAs<std::int64_t>("type");
    return type ? MakeParam(static_cast<PlaneParamType>(*type), &plane) : nullptr;
}
