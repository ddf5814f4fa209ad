#include "workspace3d/Utilities/PLMAttributes.h"

#include "partmodel3d/IfCopyGeometryOperation.h"
#include "partmodel3d/IfWoodenBranch.h"

#include <unordered_map>

namespace PLM {
namespace {

using AttributeTable = std::unordered_map<std::wstring, AttributeValues>;

AttributeTable& Table()
{
    static AttributeTable table = [] {
        AttributeTable t;
        t.max_load_factor(1.0f);
        return t;
    }();
    return table;
}

const AttributeValues& Defaults()
{
    static const AttributeValues defaults;
    return defaults;
}

std::wstring KeyOf(const CompTrObject<IfSomething>& picked)
{
    const IfSomething* object = picked.obj;
    if (!object)
        return {};
    if (object->QueryInterfaceCast(iid::ObjectsBranch)) {
        if (const auto* branch = QueryInterface<IfWoodenBranch>(object)) {
            const std::vector<IfSomething*> objects = branch->GetObjects();
            if (!objects.empty()) {
                object = objects.front();
                if (!object)
                    return {};
            }
        }
    }
    if (const auto* component = QueryInterface<IfComponent>(object))
        return component->GetComponentKey();
    const auto* copy = QueryInterface<IfCopyGeometryOperation>(object);
    if (copy && picked.component)
        return copy->GetComponentKey(*picked.component).str();
    return {};
}

} // namespace

Attributes::Attributes(const std::wstring& key) : m_key(key) {}

std::optional<Attributes> Attributes::Get(const std::wstring& key)
{
    if (key.empty())
        return std::nullopt;
    return Attributes(key);
}

std::optional<Attributes> Attributes::Get(CompTrObject<IfSomething> object)
{
    return Get(KeyOf(object));
}

template <class T>
void Attributes::Write(T AttributeValues::*field, const T& value)
{
    if (m_key.empty())
        return;
    AttributeValues& record = Table().try_emplace(m_key, Defaults()).first->second;
    // A caller may hand back the very field it read through GetValues.
    if (&(record.*field) != &value)
        record.*field = value;
}

void Attributes::SetPLMStatus(PLMStatusEnum status)
{
    Write(&AttributeValues::status, status);
}
void Attributes::SetPLMChanges(PLMChangesEnum changes)
{
    Write(&AttributeValues::changes, changes);
}
void Attributes::SetPLMComposition(PLMCompositionEnum composition)
{
    Write(&AttributeValues::composition, composition);
}
void Attributes::SetVersion(const std::wstring& text)
{
    Write(&AttributeValues::version, text);
}
void Attributes::SetAuthor(const std::wstring& text)
{
    Write(&AttributeValues::author, text);
}
void Attributes::SetBlocked(const std::wstring& text)
{
    Write(&AttributeValues::blocked, text);
}
void Attributes::SetSession(const std::wstring& text)
{
    Write(&AttributeValues::session, text);
}
void Attributes::SetAccessLevel(const std::wstring& text)
{
    Write(&AttributeValues::accessLevel, text);
}
void Attributes::SetCondition(const std::wstring& text)
{
    Write(&AttributeValues::condition, text);
}

const AttributeValues& Attributes::GetValues() const
{
    if (m_key.empty())
        return Defaults();
    const AttributeTable& table = Table();
    const auto found = table.find(m_key);
    return found == table.end() ? Defaults() : found->second;
}

PLMStatusEnum Attributes::GetPLMStatus() const
{
    return GetValues().status;
}
PLMChangesEnum Attributes::GetPLMChanges() const
{
    return GetValues().changes;
}
PLMCompositionEnum Attributes::GetPLMComposition() const
{
    return GetValues().composition;
}
std::wstring Attributes::GetVersion() const
{
    return GetValues().version;
}
std::wstring Attributes::GetAuthor() const
{
    return GetValues().author;
}
std::wstring Attributes::GetBlocked() const
{
    return GetValues().blocked;
}
std::wstring Attributes::GetSession() const
{
    return GetValues().session;
}
std::wstring Attributes::GetAccessLevel() const
{
    return GetValues().accessLevel;
}
std::wstring Attributes::GetCondition() const
{
    return GetValues().condition;
}

} // namespace PLM
