#include "workspace3d/Editor/D3EditorGroup.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/random_access_index.hpp>
#include <boost/multi_index_container.hpp>

#include "basekit/IfPtr.h"
#include "partmodel3d/HiddenStructure.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfObjectId.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "partmodel3d/WrapperUtil.h"

namespace {

namespace bmi = boost::multi_index;

// Where a member sorts: the class of its component, then its object's identity. A face, edge or
// vertex sorts by its item (where it lies and its name), since every find makes a new primitive;
// other objects with a stable id sort by it, the rest by the address of their root identity. The
// kinds never compare equal.
struct MemberKey
{
    std::uint64_t componentClass = 0;
    int identityKind = 0;
    std::uintptr_t identity = 0;
    int bodyIndex = 0;
    std::uint32_t holder = 0;
    std::vector<SimpleName> itemName;

    auto operator<=>(const MemberKey&) const = default;
};

struct Member
{
    CompTrObject<IfSomething> object;
    IfPtr<IfPrimitive> primitive;
    MemberKey key;
};

constexpr int stableId = 0;
constexpr int rootAddress = 1;
constexpr int primitiveItem = 2;

void SetIdentity(MemberKey& key, const IfSomething& object)
{
    if (const IfPrimitive* primitive = QueryInterface<IfPrimitive>(&object)) {
        const PrimitiveIdentity identity = primitive->GetIdentity();
        key.identityKind = primitiveItem;
        key.bodyIndex = identity.bodyIndex;
        key.holder = identity.holder;
        key.itemName.assign(identity.name.Ids().begin(), identity.name.Ids().end());
        return;
    }
    const IfObjectId* id = QueryInterface<IfObjectId>(&object);
    if (id && id->GetObjectId() != 0) {
        key.identityKind = stableId;
        key.identity = id->GetObjectId();
        return;
    }
    const void* root = object.QueryInterfaceCast(0);
    key.identityKind = rootAddress;
    key.identity = reinterpret_cast<std::uintptr_t>(root ? root : &object);
}

} // namespace

struct D3EditorGroup::Members
{
    using Container = bmi::multi_index_container<
        Member, bmi::indexed_by<bmi::random_access<>,
                                bmi::ordered_unique<bmi::member<Member, MemberKey, &Member::key>>>>;

    // Components that count as one share a class; the first member's component stands for it.
    // A class lives while members use it.
    struct ComponentClass
    {
        const IfComponent* representative;
        std::uint64_t id;
        std::size_t members;
    };

    Container members;
    std::vector<ComponentClass> classes;
    std::uint64_t lastClassId = 0;

    ComponentClass* FindClass(const IfComponent& component)
    {
        const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
            return c.representative == &component || c.representative->IsSame(component) ||
                   component.IsSame(*c.representative);
        });
        return found == classes.end() ? nullptr : &*found;
    }

    // The member that is the object; end when there is none.
    Container::nth_index<1>::type::iterator Find(const CompTrObject<IfSomething>& object)
    {
        auto& index = members.get<1>();
        if (!object.obj || !object.component)
            return index.end();
        const ComponentClass* componentClass = FindClass(*object.component);
        if (!componentClass)
            return index.end();
        MemberKey key;
        key.componentClass = componentClass->id;
        SetIdentity(key, *object.obj);
        return index.find(key);
    }

    void Release(std::uint64_t classId)
    {
        const auto found = std::find_if(classes.begin(), classes.end(),
                                        [&](const auto& c) { return c.id == classId; });
        if (found != classes.end() && --found->members == 0)
            classes.erase(found);
    }
};

D3EditorGroup::D3EditorGroup() : m_members(std::make_unique<Members>()) {}

D3EditorGroup::~D3EditorGroup() = default;

CompTrObject<IfSomething> D3EditorGroup::PrepareKey(const CompTrObject<IfSomething>& object)
{
    CompTrObject<IfSomething> key = object;
    if (key.obj && key.component && QueryInterface<IfShellThreadWrapper>(key.obj))
        WrapperUtil::GetShellThreadByWrapper(key, 2);
    return key;
}

bool D3EditorGroup::Add(const CompTrObject<IfSomething>& given)
{
    const CompTrObject<IfSomething> object = PrepareKey(given);
    if (!object.obj || !object.component ||
        m_members->Find(object) != m_members->members.get<1>().end())
        return false;
    Members::ComponentClass* componentClass = m_members->FindClass(*object.component);
    if (!componentClass)
        componentClass = &m_members->classes.emplace_back(
            Members::ComponentClass{object.component, ++m_members->lastClassId, 0});
    Member member{object, IfPtr<IfPrimitive>(object.obj), {}};
    member.key.componentClass = componentClass->id;
    SetIdentity(member.key, *object.obj);
    m_members->members.push_back(std::move(member));
    ++componentClass->members;
    return true;
}

bool D3EditorGroup::Detach(const CompTrObject<IfSomething>& object)
{
    const auto found = m_members->Find(PrepareKey(object));
    if (found == m_members->members.get<1>().end())
        return false;
    const std::uint64_t classId = found->key.componentClass;
    m_members->members.get<1>().erase(found);
    m_members->Release(classId);
    return true;
}

std::size_t D3EditorGroup::FindShellThreadBranch(unsigned number) const
{
    std::size_t position = 0;
    for (const Member& member : m_members->members) {
        const IfWoodenBranch* branch = QueryInterface<IfWoodenBranch>(member.object.obj);
        if (branch && branch->GetShellThreadId() == number)
            break;
        ++position;
    }
    return position;
}

bool D3EditorGroup::DetachShellThreadFromEditorGroup(unsigned number, const IfComponent&)
{
    const std::size_t position = FindShellThreadBranch(number);
    if (position >= Count())
        return false;
    const auto member = m_members->members.begin() + static_cast<std::ptrdiff_t>(position);
    const std::uint64_t classId = member->key.componentClass;
    m_members->members.erase(member);
    m_members->Release(classId);
    return true;
}

void D3EditorGroup::Flush()
{
    m_members->members.clear();
    m_members->classes.clear();
}

std::size_t D3EditorGroup::Count() const
{
    return m_members->members.size();
}

const CompTrObject<IfSomething>* D3EditorGroup::operator[](std::size_t position) const
{
    return position < Count() ? &m_members->members[position].object : nullptr;
}

const CompTrObject<IfSomething>* D3EditorGroup::GetWrObject(std::size_t position) const
{
    if (Count() == 0)
        return nullptr;
    return &m_members->members[std::min(position, Count() - 1)].object;
}

bool D3EditorGroup::GetObject(CompTrObject<IfSomething>& out, std::size_t position,
                              bool owner) const
{
    out.Clear();
    if (position >= Count())
        return false;
    const Member& member = m_members->members[position];
    if (owner && member.primitive) {
        out.obj = WrapperUtil::GetPrimitiveOwner(member.object, 0);
        if (!out.obj)
            return false;
    } else {
        out.obj = member.object.obj;
    }
    out.component = member.object.component;
    out.editComponent = member.object.editComponent;
    out.objectId = member.object.objectId;
    out.state = member.object.state;
    out.auxIndex = member.object.auxIndex;
    return out.obj && out.component;
}

void D3EditorGroup::Reserve(std::size_t count)
{
    m_members->members.reserve(count);
}

bool D3EditorGroup::IsExist(const CompTrObject<IfSomething>& object) const
{
    return m_members->Find(PrepareKey(object)) != m_members->members.get<1>().end();
}

bool D3EditorGroup::ArePrimitivesExist(const CompTrObject<IfSomething>& object) const
{
    const IfFeature* feature = object.component ? QueryInterface<IfFeature>(object.obj) : nullptr;
    if (!feature)
        return false;
    // The newest members first: a command that asks has most likely just selected them.
    for (std::size_t i = Count(); i-- > 0;) {
        const Member& member = m_members->members[i];
        // A member seen through the component of an instance whose structure the assembly hides
        // stands for that instance, seen from the assembly that lists it.
        const IfComponent* seenThrough = member.object.component;
        const IfComponent* listing = seenThrough->GetOwnerComponent();
        if (IsSameCompWithHiddenStructure(*seenThrough, *feature) && listing &&
            (listing == object.component || object.component->IsSame(*listing)))
            return true;
        if (!member.primitive ||
            QueryInterface<IfFeature>(member.primitive->GetOwnerSomething(0)) != feature)
            continue;
        for (const IfComponent* c = member.object.component; c; c = c->GetOwnerComponent())
            if (object.component->IsSame(*c))
                return true;
    }
    return false;
}

std::vector<CompTrObject<IfSomething>> D3EditorGroup::GetWrappers() const
{
    std::vector<CompTrObject<IfSomething>> wrappers;
    wrappers.reserve(Count());
    for (const Member& member : m_members->members) {
        CompTrObject<IfSomething>& wrapper = wrappers.emplace_back(
            member.object.obj, member.object.component, member.object.editComponent);
        wrapper.objectId = member.object.objectId;
        wrapper.state = member.object.state;
        wrapper.auxIndex = member.object.auxIndex;
    }
    return wrappers;
}
