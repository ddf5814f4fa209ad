#pragma once
// The lookups of one part's list that the part keeps current as the list and its objects
// change, so that a lookup costs what it finds rather than a walk of the list: objects by name,
// members by owner, referrers by the name they refer to, and the instances of an assembly by
// position. Each is changed by the operation that changes what it holds (PartRebuildResult's
// mutators, and PartObject's owner, record and name through its part), never rebuilt by a query.
//
// Orders: members and instances are kept in list order; objects of one name and referrers of one
// name in no particular order (callers that hand them on order them by list position).
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geomix/MbName.h"

class PartObject;
class PartRebuildResult;

namespace model {

struct MbNameHash
{
    std::size_t operator()(const MbName& name) const { return name.Hash(); }
};

class PartIndexes
{
public:
    // The part answers the list positions that keep members and instances in order.
    explicit PartIndexes(const PartRebuildResult& part);

    // Takes in a run of objects that now stand together in the list from `first` on, in order.
    void AddRun(std::span<PartObject* const> run, std::size_t first);
    // Lets listed objects go together (their list positions need not be valid).
    void RemoveRun(std::span<PartObject* const> run);
    // Around a change of the object's list position: out of the ordered lookups before, back
    // in after.
    void Unplace(PartObject& object);
    void Place(PartObject& object);
    // Around a change of a listed object's owner, record or name.
    void OwnerChanged(PartObject& object, std::uint32_t oldOwner);
    void ForgetReferences(const PartObject& object);
    void NoteReferences(PartObject& object);
    void NameChanged(PartObject& object, const MbName& oldName);

    // The listed objects of that name; empty when none.
    std::vector<PartObject*> Named(const MbName& name) const;
    // The objects whose owner id is `owner`, in list order.
    std::span<PartObject* const> Members(std::uint32_t owner) const;
    // The objects whose records refer by that name to an object of this part (references with
    // an empty path), each once, in no particular order.
    const std::unordered_set<PartObject*>* Referrers(const MbName& name) const;
    // The instance objects (IfAssmComponent), in list order, and a number that changes with every
    // change of that list and is never given to another list.
    const std::vector<PartObject*>& Instances() const { return m_instances; }
    std::uint64_t InstancesGeneration() const { return m_instancesGeneration; }

private:
    // The first object of a list in list order that stands at the position or after it.
    std::vector<PartObject*>::iterator At(std::vector<PartObject*>& list,
                                          std::size_t position) const;
    void InsertOrdered(std::vector<PartObject*>& list, PartObject& object);
    void EraseOrdered(std::vector<PartObject*>& list, PartObject& object);
    // Objects of the list, given in list order, with their positions still valid.
    void EraseOrdered(std::vector<PartObject*>& list, std::span<PartObject* const> objects);
    void ForgetName(const MbName& name, PartObject& object);
    void RenewInstancesGeneration();

    const PartRebuildResult& m_part;
    // By the hash of their names, which the names keep: no copy of a name per object.
    std::unordered_multimap<std::uint32_t, PartObject*> m_byName;
    std::unordered_map<std::uint32_t, std::vector<PartObject*>> m_members;
    std::unordered_map<MbName, std::unordered_set<PartObject*>, MbNameHash> m_referrers;
    std::vector<PartObject*> m_instances;
    std::uint64_t m_instancesGeneration = 0;
};

} // namespace model
