#include "datummodel3d/DatumRecord.h"

#include "datummodel3d/ModelObjects.h"

#include <string>

namespace model::datum {

namespace {

// The values a datum record may keep besides its references.
constexpr const char* valueKeys[] = {"normalReversed", "offset", "angle",  "solution", "reversed",
                                     "direction",      "x",      "y",      "z",        "angle1",
                                     "angle2",         "axis",   "parallel"};

std::string RefKey(std::size_t index)
{
    return "ref" + std::to_string(index);
}

} // namespace

DatumRecord::DatumRecord(std::int64_t type, PartObject* object) : m_type(type), m_binding(object)
{
    if (!object) {
        ParamRecord record;
        record.Set("type", type);
        m_binding.Store(std::move(record));
    }
}

void DatumRecord::RemoveKeys(ParamRecord& record)
{
    record.Remove("type");
    for (std::size_t i = 0; i < maxRefs; ++i)
        record.Remove(RefKey(i));
    for (const char* key : valueKeys)
        record.Remove(key);
}

void DatumRecord::ClearReferences()
{
    ParamRecord record = m_binding.Record();
    for (std::size_t i = 0; i < maxRefs; ++i)
        record.Remove(RefKey(i));
    m_binding.Store(std::move(record));
}

const ObjectRef* DatumRecord::GetRef(std::size_t index) const
{
    return index < maxRefs ? m_binding.Record().GetAs<ObjectRef>(RefKey(index)) : nullptr;
}

CompTrObject<IfSomething> DatumRecord::GetReference(std::size_t index) const
{
    const ObjectRef* ref = GetRef(index);
    const IfComponent* owner = m_binding.Owner();
    const auto found = ref && owner ? Locate(*owner, *ref) : std::nullopt;
    if (!found)
        return {};
    return {found->object, found->component, const_cast<IfComponent*>(owner)};
}

bool DatumRecord::SetReference(std::size_t index, const CompTrObject<IfSomething>& object)
{
    if (index >= maxRefs)
        return false;
    if (!object.obj) {
        SetRef(index, nullptr);
        return true;
    }
    const std::optional<ObjectRef> ref = RefOf(object, m_binding.Owner());
    if (!ref)
        return false;
    SetRef(index, &*ref);
    return true;
}

void DatumRecord::SetRef(std::size_t index, const ObjectRef* ref)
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

std::size_t DatumRecord::GetDefinedCount() const
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < maxRefs; ++i)
        count += GetRef(i) != nullptr;
    return count;
}

bool DatumRecord::IsReference(const CompTrObject<IfSomething>& object) const
{
    const std::optional<ObjectRef> ref = RefOf(object, GetOwner());
    if (!ref)
        return false;
    for (std::size_t i = 0; i < maxRefs; ++i)
        if (const ObjectRef* element = GetRef(i); element && *element == *ref)
            return true;
    return false;
}

void DatumRecord::LoadValues(const ParamRecord& values)
{
    ParamRecord record = m_binding.Record();
    RemoveKeys(record);
    for (const auto& [key, value] : values.GetValues())
        record.Set(key, value);
    record.Set("type", m_type);
    m_binding.Store(std::move(record));
}

ParamRecord DatumRecord::GetValues() const
{
    ParamRecord values;
    for (const char* key : valueKeys)
        if (const ParamValue* value = m_binding.Record().Get(key))
            values.Set(key, *value);
    for (std::size_t i = 0; i < maxRefs; ++i)
        if (const ObjectRef* ref = GetRef(i))
            values.Set(RefKey(i), *ref);
    values.Set("type", m_type);
    return values;
}

double DatumRecord::GetNumber(const char* key) const
{
    const double* value = m_binding.Record().GetAs<double>(key);
    return value ? *value : 0.0;
}

void DatumRecord::SetNumber(const char* key, double value)
{
    ParamRecord record = m_binding.Record();
    record.Set(key, value);
    m_binding.Store(std::move(record));
}

bool DatumRecord::GetFlag(const char* key) const
{
    const bool* value = m_binding.Record().GetAs<bool>(key);
    return value && *value;
}

bool DatumRecord::GetValue(const char* key, bool fallback) const
{
    const bool* value = m_binding.Record().GetAs<bool>(key);
    return value ? *value : fallback;
}

void DatumRecord::SetFlag(const char* key, bool value)
{
    ParamRecord record = m_binding.Record();
    record.Set(key, value);
    m_binding.Store(std::move(record));
}

std::int64_t DatumRecord::GetInteger(const char* key) const
{
    const auto* value = m_binding.Record().GetAs<std::int64_t>(key);
    return value ? *value : 0;
}

void DatumRecord::SetInteger(const char* key, std::int64_t value)
{
    ParamRecord record = m_binding.Record();
    record.Set(key, value);
    m_binding.Store(std::move(record));
}

} // namespace model::datum
