#include "partmodel3d/PartObject.h"

#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartRebuildResult.h"

using model::InterfaceRow;
using model::KindInfo;
using model::PartObjectFacet;

PartObject::PartObject(std::shared_ptr<const KindInfo> kind, std::uint32_t id, MbName name,
                       std::wstring userName, ParamRecord record)
    : m_kind(std::move(kind)), m_typeInfo(m_kind->className.c_str()), m_id(id),
      m_name(std::move(name)), m_userName(std::move(userName)), m_record(std::move(record))
{
    for (const InterfaceRow& row : m_kind->interfaces)
        if (row.make)
            m_facets.emplace_back(row.id, row.make(*this));
}

PartObject::~PartObject() = default;

SPtr<PartObject> PartObject::Duplicate() const
{
    SPtr<PartObject> copy(new PartObject(m_kind, m_id, m_name, m_userName, m_record));
    copy->m_ownerId = m_ownerId;
    copy->m_enabled = m_enabled;
    copy->m_exclusion = m_exclusion;
    copy->m_layer = m_layer;
    copy->m_errorCode = m_errorCode;
    copy->m_warnings = m_warnings;
    copy->m_result = m_result;
    copy->m_madeBody = m_madeBody;
    return copy;
}

void* PartObject::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<PartObject*>(this);
    switch (id) {
    case iid::IfSomething:
        return static_cast<IfSomething*>(static_cast<IfFeature*>(self));
    case iid::IfFeature:
        return static_cast<IfFeature*>(self);
    case iid::IfRefObject:
        return static_cast<IfRefObject*>(self);
    case iid::IfMdlObject:
        return static_cast<IfMdlObject*>(self);
    case iid::IfInContainer:
        return static_cast<IfInContainer*>(self);
    case iid::IfLayered:
        return static_cast<IfLayered*>(self);
    case iid::IfEnableState:
        return static_cast<IfEnableState*>(self);
    case iid::IfObjectId:
        return static_cast<IfObjectId*>(self);
    case iid::IfPickOut:
        return static_cast<IfPickOut*>(self);
    default:
        break;
    }
    for (const auto& [facetId, facet] : m_facets)
        if (facetId == id)
            return facet->InterfacePointer();
    for (const InterfaceRow& row : m_kind->interfaces)
        if (row.id == id && !row.make)
            return static_cast<IfSomething*>(static_cast<IfFeature*>(self));
    return nullptr;
}

IfFeature* PartObject::GetOwnerFeature() const
{
    if (!m_part || m_ownerId == 0)
        return nullptr;
    return m_part->FindById(m_ownerId);
}

bool PartObject::IsExcluded() const
{
    switch (m_exclusion) {
    case Exclusion::excluded:
        return true;
    case Exclusion::included:
        return false;
    case Exclusion::inherit:
        break;
    }
    const IfFeature* owner = GetOwnerFeature();
    return owner && owner->IsExcluded();
}

bool PartObject::IsRollBacked() const
{
    return m_part && m_part->IsRolledBack(*this);
}

bool PartObject::IsEnabled(unsigned) const
{
    return m_enabled;
}

bool PartObject::GetState(int query) const
{
    return query == queryEnabled && m_enabled;
}

void PartObject::SetRecord(ParamRecord record)
{
    if (m_part)
        m_part->ForgetReferences(*this);
    m_record = std::move(record);
    if (m_part)
        m_part->NoteReferences(*this);
    Touch();
}

void PartObject::SetUserName(std::wstring name)
{
    m_userName = std::move(name);
    Touch();
}

void PartObject::SetOwnerId(std::uint32_t ownerId)
{
    const std::uint32_t oldOwner = m_ownerId;
    m_ownerId = ownerId;
    if (m_part && oldOwner != ownerId)
        m_part->NoteOwnerChange(*this, oldOwner);
    Touch();
}

void PartObject::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Touch();
}

void PartObject::SetExclusion(Exclusion exclusion)
{
    m_exclusion = exclusion;
    Touch();
}

void PartObject::SetLayer(unsigned layer)
{
    m_layer = layer;
    Touch();
}

void PartObject::SetBuildResult(unsigned errorCode, std::vector<unsigned> warnings)
{
    m_errorCode = errorCode;
    m_warnings = std::move(warnings);
    Touch();
}

void PartObject::SetResult(model::rebuild::BuildResult result)
{
    const bool madeBody = result.body != nullptr;
    if (result.item == m_result.item && result.body == m_result.body &&
        result.geometry == m_result.geometry && madeBody == m_madeBody)
        return;
    m_result = std::move(result);
    m_madeBody = madeBody;
    Touch();
    if (m_part)
        m_part->NoteResult(*this);
}

void PartObject::SetKeptBody(SPtr<const MbSolid> body)
{
    if (!m_madeBody)
        return;
    m_result.body = std::move(body);
    if (m_part)
        m_part->NoteResult(*this);
}

void PartObject::SetObjectIdForPart(std::uint32_t id, MbName name)
{
    const std::uint32_t oldId = m_id;
    MbName oldName = std::move(m_name);
    m_id = id;
    m_name = std::move(name);
    if (m_part)
        m_part->NoteIdChange(*this, oldId, oldName);
    Touch();
}

MbName MakeObjectName(std::uint32_t id)
{
    return MbName{id};
}

PartObject* GetPartObject(const IfSomething* object)
{
    if (!object)
        return nullptr;
    auto* root = static_cast<IfSomething*>(object->QueryInterfaceCast(iid::IfSomething));
    return dynamic_cast<PartObject*>(root);
}

namespace model {

long PartObjectFacet::AddRef() const
{
    return m_owner.AddRef();
}

long PartObjectFacet::Release() const
{
    return m_owner.Release();
}

WeakReference PartObjectFacet::GetWeak() const
{
    return m_owner.GetWeak();
}

void* PartObjectFacet::ForwardQuery(unsigned id) const
{
    return m_owner.QueryInterfaceCast(id);
}

} // namespace model
