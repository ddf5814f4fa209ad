#include "partmodel3d/PartIndexes.h"

#include <algorithm>
#include <atomic>

#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartRebuildResult.h"

namespace model {

namespace {

bool IsInstance(const PartObject& object)
{
    return QueryInterface<IfAssmComponent>(static_cast<const IfFeature*>(&object)) != nullptr;
}

// The names the object's record refers to in its own part, each once.
std::vector<const MbName*> ReferencedNames(const PartObject& object)
{
    std::vector<const MbName*> names;
    for (const ObjectRef* ref : object.GetRecord().References())
        if (ref->path.IsEmpty() &&
            std::none_of(names.begin(), names.end(),
                         [ref](const MbName* name) { return *name == ref->name; }))
            names.push_back(&ref->name);
    return names;
}

} // namespace

PartIndexes::PartIndexes(const PartRebuildResult& part) : m_part(part)
{
    RenewInstancesGeneration();
}

void PartIndexes::RenewInstancesGeneration()
{
    // Unique across parts, so that a holder of one part's instances never takes another part's
    // list for the one it saw.
    static std::atomic<std::uint64_t> last{0};
    m_instancesGeneration = ++last;
}

void PartIndexes::AddRun(std::span<PartObject* const> run, std::size_t first)
{
    // The run stands together in the list, so in each ordered lookup its objects go in together,
    // where the list position `first` falls.
    const auto insertRun = [&](std::vector<PartObject*>& list, std::span<PartObject* const> add) {
        list.insert(At(list, first), add.begin(), add.end());
    };
    std::unordered_map<std::uint32_t, std::vector<PartObject*>> byOwner;
    std::vector<PartObject*> instances;
    for (PartObject* object : run) {
        m_byName.emplace(object->GetId().Hash(), object);
        NoteReferences(*object);
        byOwner[object->GetOwnerId()].push_back(object);
        if (IsInstance(*object))
            instances.push_back(object);
    }
    for (const auto& [owner, members] : byOwner)
        insertRun(m_members[owner], members);
    if (!instances.empty()) {
        insertRun(m_instances, instances);
        RenewInstancesGeneration();
    }
}

void PartIndexes::RemoveRun(std::span<PartObject* const> run)
{
    std::unordered_map<std::uint32_t, std::vector<PartObject*>> byOwner;
    std::vector<PartObject*> instances;
    for (PartObject* object : run) {
        ForgetName(object->GetId(), *object);
        ForgetReferences(*object);
        byOwner[object->GetOwnerId()].push_back(object);
        if (IsInstance(*object))
            instances.push_back(object);
    }
    for (const auto& [owner, members] : byOwner) {
        const auto found = m_members.find(owner);
        if (found == m_members.end())
            continue;
        EraseOrdered(found->second, members);
        if (found->second.empty())
            m_members.erase(found);
    }
    if (!instances.empty()) {
        EraseOrdered(m_instances, instances);
        RenewInstancesGeneration();
    }
}

void PartIndexes::Unplace(PartObject& object)
{
    const auto found = m_members.find(object.GetOwnerId());
    if (found != m_members.end()) {
        EraseOrdered(found->second, object);
        if (found->second.empty())
            m_members.erase(found);
    }
    if (IsInstance(object)) {
        EraseOrdered(m_instances, object);
        RenewInstancesGeneration();
    }
}

void PartIndexes::Place(PartObject& object)
{
    InsertOrdered(m_members[object.GetOwnerId()], object);
    if (IsInstance(object)) {
        InsertOrdered(m_instances, object);
        RenewInstancesGeneration();
    }
}

void PartIndexes::OwnerChanged(PartObject& object, std::uint32_t oldOwner)
{
    const auto found = m_members.find(oldOwner);
    if (found != m_members.end()) {
        EraseOrdered(found->second, object);
        if (found->second.empty())
            m_members.erase(found);
    }
    InsertOrdered(m_members[object.GetOwnerId()], object);
}

void PartIndexes::ForgetReferences(const PartObject& object)
{
    for (const MbName* name : ReferencedNames(object)) {
        const auto found = m_referrers.find(*name);
        if (found == m_referrers.end())
            continue;
        found->second.erase(const_cast<PartObject*>(&object));
        if (found->second.empty())
            m_referrers.erase(found);
    }
}

void PartIndexes::NoteReferences(PartObject& object)
{
    for (const MbName* name : ReferencedNames(object))
        m_referrers[*name].insert(&object);
}

void PartIndexes::NameChanged(PartObject& object, const MbName& oldName)
{
    ForgetName(oldName, object);
    m_byName.emplace(object.GetId().Hash(), &object);
}

std::vector<PartObject*> PartIndexes::Named(const MbName& name) const
{
    std::vector<PartObject*> named;
    const auto [begin, end] = m_byName.equal_range(name.Hash());
    for (auto it = begin; it != end; ++it)
        if (it->second->GetId() == name)
            named.push_back(it->second);
    return named;
}

void PartIndexes::ForgetName(const MbName& name, PartObject& object)
{
    const auto [begin, end] = m_byName.equal_range(name.Hash());
    for (auto it = begin; it != end; ++it)
        if (it->second == &object) {
            m_byName.erase(it);
            return;
        }
}

std::span<PartObject* const> PartIndexes::Members(std::uint32_t owner) const
{
    const auto found = m_members.find(owner);
    return found == m_members.end() ? std::span<PartObject* const>() : found->second;
}

const std::unordered_set<PartObject*>* PartIndexes::Referrers(const MbName& name) const
{
    const auto found = m_referrers.find(name);
    return found == m_referrers.end() ? nullptr : &found->second;
}

std::vector<PartObject*>::iterator PartIndexes::At(std::vector<PartObject*>& list,
                                                   std::size_t position) const
{
    return std::lower_bound(list.begin(), list.end(), position,
                            [this](const PartObject* object, std::size_t where) {
                                return m_part.GetIndex(*object) < where;
                            });
}

void PartIndexes::InsertOrdered(std::vector<PartObject*>& list, PartObject& object)
{
    const std::size_t position = m_part.GetIndex(object);
    // Objects mostly join at the end of the list.
    if (list.empty() || m_part.GetIndex(*list.back()) < position) {
        list.push_back(&object);
        return;
    }
    list.insert(At(list, position), &object);
}

void PartIndexes::EraseOrdered(std::vector<PartObject*>& list, PartObject& object)
{
    PartObject* const one = &object;
    EraseOrdered(list, std::span<PartObject* const>(&one, 1));
}

void PartIndexes::EraseOrdered(std::vector<PartObject*>& list, std::span<PartObject* const> objects)
{
    // Both are in list order: one pass over the list from the first of them closes the gaps.
    const auto from = At(list, m_part.GetIndex(*objects.front()));
    std::size_t next = 0;
    auto kept = from;
    for (auto it = from; it != list.end(); ++it) {
        if (next < objects.size() && *it == objects[next])
            ++next;
        else
            *kept++ = *it;
    }
    list.erase(kept, list.end());
    // Objects out of their place (a list that went wrong) are looked for one by one.
    for (; next < objects.size(); ++next)
        std::erase(list, objects[next]);
}

} // namespace model
