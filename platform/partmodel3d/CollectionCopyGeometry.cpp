#include "partmodel3d/CollectionCopyGeometry.h"

#include <algorithm>
#include <optional>

#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "partmodel3d/CollectionMemberRef.h"

SPtr<CollectionCopyGeometry> CollectionCopyGeometry::Create()
{
    return SPtr<CollectionCopyGeometry>(new CollectionCopyGeometry);
}

CollectionCopyGeometry::CollectionCopyGeometry(const CollectionCopyGeometry& other)
    : IfCollection(), RcBaseSafe(), m_number(other.m_number), m_name(other.m_name),
      m_path(other.m_path), m_members(other.m_members)
{
}

void* CollectionCopyGeometry::QueryInterfaceCast(unsigned id) const
{
    if (id == iid::IfCollection || id == 0)
        return const_cast<IfCollection*>(static_cast<const IfCollection*>(this));
    return nullptr;
}

CompWrObject<IfSomething> CollectionCopyGeometry::GetObject(IfComponent& owner,
                                                            std::size_t index) const
{
    if (index >= m_members.size())
        return {};
    return FindCollectionMember(owner, m_members[index]);
}

bool CollectionCopyGeometry::AddObject(const CompTrObject<IfSomething>& reference)
{
    const std::optional<CollectionMember> member = MakeCollectionMember(reference);
    if (!member || IsContains(reference))
        return false;
    m_members.push_back(*member);
    return true;
}

bool CollectionCopyGeometry::IsSuitable(const CompTrObject<IfSomething>& reference) const
{
    return MakeCollectionMember(reference).has_value();
}

bool CollectionCopyGeometry::IsContains(const CompTrObject<IfSomething>& reference) const
{
    const std::optional<CollectionMember> member = MakeCollectionMember(reference);
    return member && std::find(m_members.begin(), m_members.end(), *member) != m_members.end();
}

SPtr<CollectionCopyGeometry> CollectionCopyGeometry::Copy() const
{
    return SPtr<CollectionCopyGeometry>(new CollectionCopyGeometry(*this));
}

bool CollectionCopyGeometry::DeleteObject(std::size_t index)
{
    if (index >= m_members.size())
        return false;
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void CollectionCopyGeometry::UpdateFrom(const CollectionCopyGeometry& live)
{
    m_name = live.m_name;
    m_path = live.m_path;
    m_members = live.m_members;
}

bool CollectionCopyGeometry::IsEqual(const CollectionCopyGeometry& other) const
{
    return m_number == other.m_number && m_name == other.m_name && m_path == other.m_path &&
           m_members == other.m_members;
}

void CollectionCopyGeometry::Write(writer& out) const
{
    out << m_number << std::wstring_view(m_name) << m_path;
    out.writeCount(m_members.size());
    for (const CollectionMember& member : m_members)
        out << static_cast<const MbPath&>(member.path) << member.name << member.type;
}

bool CollectionCopyGeometry::Read(reader& in)
{
    std::uint32_t number = 0;
    std::wstring name;
    MbPath path;
    in >> number >> name >> path;
    const std::size_t count = in.readCount(12);
    if (!in.good())
        return false;
    std::vector<CollectionMember> members(count);
    for (CollectionMember& member : members)
        in >> static_cast<MbPath&>(member.path) >> member.name >> member.type;
    if (!in.good())
        return false;
    m_number = number;
    m_name = std::move(name);
    m_path = std::move(path);
    m_members = std::move(members);
    return true;
}
