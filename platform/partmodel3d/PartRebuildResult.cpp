#include "partmodel3d/PartRebuildResult.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/SystemObjects.h"
#include "partmodel3d/UniqueName.h"

using model::MakeSystemObjects;
using model::PositionOfDefaultNumber;

PartRebuildResult::PartRebuildResult(IfComponent& component, UniqueName& names)
    : PartRebuildResult(component, names, Empty{})
{
    for (auto& object : MakeSystemObjects(names))
        Insert(std::move(object), m_objects.size());
}

PartRebuildResult::PartRebuildResult(IfComponent& component, UniqueName& names, Empty)
    : m_component(component), m_names(names)
{
}

PartRebuildResult::~PartRebuildResult()
{
    for (auto& object : m_objects)
        object->AttachToPart(nullptr);
}

PartObject* PartRebuildResult::GetObject(std::size_t index) const
{
    return index < m_objects.size() ? m_objects[index].get() : nullptr;
}

std::size_t PartRebuildResult::GetIndex(const PartObject& object) const
{
    if (object.GetPart() != this)
        return npos;
    auto found = m_indexById.find(object.GetObjectId());
    return found != m_indexById.end() && m_objects[found->second].get() == &object ? found->second
                                                                                   : npos;
}

bool PartRebuildResult::IsExistObject(const IfFeature& feature) const
{
    const PartObject* object = GetPartObject(&feature);
    return object && GetIndex(*object) != npos;
}

PartObject* PartRebuildResult::FindById(std::uint32_t id) const
{
    auto found = m_indexById.find(id);
    return found == m_indexById.end() ? nullptr : m_objects[found->second].get();
}

PartObject* PartRebuildResult::FindByName(const MbName& name, unsigned type) const
{
    const auto typeMatches = [type](const PartObject& object) {
        return type == otype::Unknown || object.GetObjType() == type;
    };
    // Names of part objects are made from their ids: try that first.
    if (name.Count() == 1)
        if (PartObject* object = FindById(name.GetMainName());
            object && object->GetId() == name && typeMatches(*object))
            return object;
    PartObject* first = nullptr;
    for (PartObject* object : m_indexes.Named(name))
        if (typeMatches(*object) && (!first || GetIndex(*object) < GetIndex(*first)))
            first = object;
    return first;
}

std::vector<PartObject*> PartRebuildResult::GetMembers(const PartObject& folder) const
{
    const std::span<PartObject* const> members = m_indexes.Members(folder.GetObjectId());
    return {members.begin(), members.end()};
}

std::vector<PartObject*> PartRebuildResult::GetReferrers(const MbName& name) const
{
    std::vector<PartObject*> referrers;
    if (const auto* found = m_indexes.Referrers(name))
        referrers.assign(found->begin(), found->end());
    std::sort(referrers.begin(), referrers.end(), [this](const PartObject* a, const PartObject* b) {
        return GetIndex(*a) < GetIndex(*b);
    });
    return referrers;
}

PartObject* PartRebuildResult::GetDefaultObject(unsigned number) const
{
    PartObject* object = GetObject(PositionOfDefaultNumber(number));
    return object && object->IsPredefined() ? object : nullptr;
}

bool PartRebuildResult::IsRolledBack(const PartObject& object) const
{
    if (!m_rollBack)
        return false;
    const std::size_t index = GetIndex(object);
    return index != npos && index > GetIndex(*m_rollBack);
}

void PartRebuildResult::AddFinder(const ObjectFinder* finder)
{
    if (finder && std::find(m_finders.begin(), m_finders.end(), finder) == m_finders.end())
        m_finders.push_back(finder);
}

void PartRebuildResult::RemoveFinder(const ObjectFinder* finder)
{
    std::erase(m_finders, finder);
}

std::size_t PartRebuildResult::FirstUserIndex() const
{
    std::size_t index = 0;
    while (index < m_objects.size() && index < systemObjectCount &&
           m_objects[index]->IsPredefined())
        ++index;
    return index;
}

void PartRebuildResult::Insert(SPtr<PartObject> object, std::size_t index)
{
    std::vector<SPtr<PartObject>> objects;
    objects.push_back(std::move(object));
    Insert(std::move(objects), index);
}

void PartRebuildResult::Insert(std::vector<SPtr<PartObject>> objects, std::size_t index)
{
    std::erase(objects, nullptr);
    if (objects.empty())
        return;
    index = std::min(index, m_objects.size());
    if (!objects.front()->IsPredefined())
        index = std::max(index, FirstUserIndex());
    // Each id is taken in as it is checked, so that a later object of the run with the same id
    // gets a fresh one; the positions are set right once the run is in.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        PartObject& object = *objects[i];
        if (object.GetObjectId() == 0 || m_indexById.count(object.GetObjectId())) {
            const std::uint32_t id = m_names.NextObjectId();
            object.SetObjectIdForPart(id, MakeObjectName(id));
        }
        m_names.NoteUsedId(object.GetObjectId());
        m_indexById[object.GetObjectId()] = index + i;
    }
    std::vector<PartObject*> run;
    for (const SPtr<PartObject>& object : objects) {
        object->AttachToPart(this);
        run.push_back(object.get());
    }
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(index),
                     std::make_move_iterator(objects.begin()),
                     std::make_move_iterator(objects.end()));
    Reindex(index);
    m_indexes.AddRun(run, index);
    for (PartObject* inserted : run)
        m_bodyMakers.Note(*inserted);
}

SPtr<PartObject> PartRebuildResult::Remove(PartObject& object)
{
    std::vector<SPtr<PartObject>> removed = Remove(std::vector<PartObject*>{&object});
    return removed.empty() ? nullptr : std::move(removed.front());
}

std::vector<SPtr<PartObject>> PartRebuildResult::Remove(const std::vector<PartObject*>& objects)
{
    std::unordered_set<const PartObject*> going;
    std::size_t first = npos;
    for (const PartObject* object : objects)
        if (object && GetIndex(*object) != npos && going.insert(object).second)
            first = std::min(first, GetIndex(*object));
    if (going.empty())
        return {};
    if (going.count(m_rollBack))
        m_rollBack = nullptr;
    if (going.count(m_currentCS))
        m_currentCS = nullptr;
    std::vector<PartObject*> run;
    for (std::size_t i = first; i < m_objects.size(); ++i)
        if (going.count(m_objects[i].get()))
            run.push_back(m_objects[i].get());
    for (PartObject* object : run) {
        m_bodyMakers.Forget(*object);
        m_detailSolid.Drop(object->GetObjectId());
    }
    m_indexes.RemoveRun(run);

    // One pass closes the gaps they leave.
    std::vector<SPtr<PartObject>> removed;
    std::size_t kept = first;
    for (std::size_t i = first; i < m_objects.size(); ++i) {
        if (going.count(m_objects[i].get())) {
            m_indexById.erase(m_objects[i]->GetObjectId());
            removed.push_back(std::move(m_objects[i]));
        } else {
            m_objects[kept++] = std::move(m_objects[i]);
        }
    }
    m_objects.resize(kept);
    Reindex(first);
    for (const SPtr<PartObject>& object : removed)
        object->AttachToPart(nullptr);
    return removed;
}

void PartRebuildResult::Move(PartObject& object, std::size_t index)
{
    const std::size_t from = GetIndex(object);
    if (from == npos)
        return;
    m_bodyMakers.Forget(object);
    m_indexes.Unplace(object);
    SPtr<PartObject> held = std::move(m_objects[from]);
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(from));
    index = std::min(index, m_objects.size());
    if (!held->IsPredefined())
        index = std::max(index, FirstUserIndex());
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(held));
    Reindex(std::min(from, index));
    m_indexes.Place(object);
    m_bodyMakers.Note(object);
}

void PartRebuildResult::NoteOwnerChange(PartObject& object, std::uint32_t oldOwner)
{
    m_indexes.OwnerChanged(object, oldOwner);
}

void PartRebuildResult::NoteIdChange(PartObject& object, std::uint32_t oldId, const MbName& oldName)
{
    const auto found = m_indexById.find(oldId);
    if (found == m_indexById.end() || m_objects[found->second].get() != &object)
        return;
    const std::size_t index = found->second;
    m_indexById.erase(found);
    m_indexById[object.GetObjectId()] = index;
    m_indexes.NameChanged(object, oldName);
}

void PartRebuildResult::SetRollBackObject(PartObject* object)
{
    m_rollBack = object && GetIndex(*object) != npos ? object : nullptr;
}

void PartRebuildResult::SetCurrentCS(PartObject* object)
{
    m_currentCS = object && GetIndex(*object) != npos ? object : nullptr;
}

void PartRebuildResult::Reindex(std::size_t from)
{
    for (std::size_t i = from; i < m_objects.size(); ++i)
        m_indexById[m_objects[i]->GetObjectId()] = i;
}
