#include "partmodel3d/PartObjectRegistrar.h"

#include <algorithm>

#include "diagkit/Assert.h"
#include "partmodel3d/UniqueName.h"

namespace model::builder::impl {

namespace {

// Whether the kind is known by the class name, its own or another of its names.
bool Answers(const KindInfo& kind, std::string_view className)
{
    return kind.className == className ||
           std::any_of(kind.aliases.begin(), kind.aliases.end(),
                       [&](const KindInfo::ClassAlias& alias) {
                           return alias.className == className;
                       });
}

} // namespace

PartObjectRegistrar& PartObjectRegistrar::Get()
{
    static PartObjectRegistrar registrar;
    return registrar;
}

PartObjectRegistrar::Registration::Registration(Registration&& other) noexcept
    : m_kind(std::exchange(other.m_kind, nullptr))
{
}

PartObjectRegistrar::Registration&
PartObjectRegistrar::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        if (m_kind)
            PartObjectRegistrar::Get().Unregister(m_kind);
        m_kind = std::exchange(other.m_kind, nullptr);
    }
    return *this;
}

PartObjectRegistrar::Registration::~Registration()
{
    if (m_kind)
        PartObjectRegistrar::Get().Unregister(m_kind);
}

PartObjectRegistrar::Registration
PartObjectRegistrar::Register(std::shared_ptr<const KindInfo> kind)
{
    if (!VX_ASSERT(kind && !kind->className.empty()))
        return {};
    std::lock_guard lock(m_mutex);
    const bool clash = std::any_of(m_kinds.begin(), m_kinds.end(), [&](const auto& known) {
        if (kind->kind != 0 && known->kind == kind->kind)
            return true;
        if (Answers(*known, kind->className))
            return true;
        return std::any_of(kind->aliases.begin(), kind->aliases.end(),
                           [&](const KindInfo::ClassAlias& alias) {
                               return Answers(*known, alias.className);
                           });
    });
    if (!VX_ASSERT(!clash))
        return {};
    m_kinds.push_back(kind);
    return Registration(kind.get());
}

void PartObjectRegistrar::Unregister(const KindInfo* kind)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_kinds, [&](const auto& known) { return known.get() == kind; });
}

std::shared_ptr<const KindInfo> PartObjectRegistrar::FindKind(unsigned kind) const
{
    std::lock_guard lock(m_mutex);
    if (kind != 0)
        for (const auto& known : m_kinds)
            if (known->kind == kind)
                return known;
    return nullptr;
}

std::shared_ptr<const KindInfo> PartObjectRegistrar::FindClass(std::string_view className) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& known : m_kinds)
        if (Answers(*known, className))
            return known;
    return nullptr;
}

SPtr<PartObject> PartObjectRegistrar::Create(unsigned kind, UniqueName& names,
                                             const ParamRecord* record) const
{
    auto info = FindKind(kind);
    if (!info) {
        VX_ASSERT(0);
        return nullptr;
    }
    return Make(std::move(info), names, record);
}

SPtr<PartObject> PartObjectRegistrar::CreateByClassName(std::string_view className,
                                                        UniqueName& names,
                                                        const ParamRecord* record) const
{
    auto info = FindClass(className);
    if (!info) {
        VX_ASSERT(0);
        return nullptr;
    }
    // Made by another name of its kind: that name's values come before the caller's.
    for (const KindInfo::ClassAlias& alias : info->aliases)
        if (alias.className == className) {
            ParamRecord values = alias.values;
            if (record)
                for (const auto& [key, value] : record->GetValues())
                    values.Set(key, value);
            return Make(std::move(info), names, &values);
        }
    return Make(std::move(info), names, record);
}

SPtr<PartObject> PartObjectRegistrar::Make(std::shared_ptr<const KindInfo> kind, UniqueName& names,
                                           const ParamRecord* record) const
{
    ParamRecord values = kind->defaults;
    if (record)
        for (const auto& [key, value] : record->GetValues())
            values.Set(key, value);
    const std::uint32_t id = names.NextObjectId();
    std::wstring userName = names.MakeUserName(kind->baseName);
    return SPtr<PartObject>(new PartObject(std::move(kind), id, MakeObjectName(id),
                                           std::move(userName), std::move(values)));
}

} // namespace model::builder::impl
