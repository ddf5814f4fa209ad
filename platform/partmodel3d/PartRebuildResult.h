#pragma once
// The structure of one part (the rebuild result of a component): the ordered list of its
// objects, the roll-back position, the current coordinate system, the variables, the bodies
// (DetailSolid), and the object finders of model-side libraries.
//
// A new part holds its 7 system objects at the head of the list, in this order: the origin
// coordinate system, the planes XY, ZX, ZY, the axes X, Y, Z. They are the component's default
// objects 6, 0, 1, 2, 3, 4, 5.
//
// The roll-back object is the last object of the list that is built; null means the whole list
// is. The current coordinate system null means the origin's.
//
// Readers may use the part at any time on the model's thread (or under the model lock); the
// structural mutators are for the controllers and the file reader, inside a model change, and
// keep these invariants: ids are unique in the list, the system objects stay at its head, and
// the roll-back object and the current CS are listed objects (or null). Owners are checked by
// the controllers: an object's owner is a listed folder, or 0.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "partmodel3d/CompStampCounter.h"
#include "partmodel3d/BodyMakers.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/PartIndexes.h"
#include "partmodel3d/PartObject.h"

class IfComponent;

class UniqueName;

// A model-side library's own lookup of objects by name (objects that are not in the list
// themselves, as the sub-elements of an unfold).
class ObjectFinder
{
public:
    virtual IfFeature* FindByName(const MbName& name) const = 0;

protected:
    ~ObjectFinder() = default;
};

class PartRebuildResult
{
public:
    static constexpr std::size_t systemObjectCount = 7;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Makes the part of the component with its system objects, named from `names`.
    PartRebuildResult(IfComponent& component, UniqueName& names);
    // An empty list, for the file reader, which supplies every object itself.
    struct Empty
    {
    };
    PartRebuildResult(IfComponent& component, UniqueName& names, Empty);
    PartRebuildResult(const PartRebuildResult&) = delete;
    PartRebuildResult& operator=(const PartRebuildResult&) = delete;
    ~PartRebuildResult();

    IfComponent& GetComponent() const { return m_component; }
    UniqueName& GetUniqueName() const { return m_names; }
    // Whether the part is rebuilt by the tolerance method; its objects are not edited then.
    bool IsSetMetodTolerance() const { return m_metodTolerance; }
    void SetMetodTolerance(bool on) { m_metodTolerance = on; }

    // The list.
    std::size_t GetCountObject() const { return m_objects.size(); }
    PartObject* GetObject(std::size_t index) const;
    const std::vector<SPtr<PartObject>>& GetObjects() const { return m_objects; }
    std::size_t GetIndex(const PartObject& object) const; // npos when not listed
    bool IsExistObject(const IfFeature& feature) const;
    PartObject* FindById(std::uint32_t id) const;
    // The listed object of that name, and of that type unless type is otype::Unknown: the object
    // whose id the name is made from, else the first listed one.
    PartObject* FindByName(const MbName& name, unsigned type) const;
    // How many listed objects have that name (one, unless a file gave several the same name).
    std::size_t CountByName(const MbName& name) const { return m_indexes.Named(name).size(); }
    // Objects whose owner is the folder, in list order (direct members only).
    std::vector<PartObject*> GetMembers(const PartObject& folder) const;
    // Listed objects whose records refer by that name to an object of this part (references
    // with the empty path), each once, in list order.
    std::vector<PartObject*> GetReferrers(const MbName& name) const;
    // The assembly instances (IfAssmComponent) of the list, in list order: the component's
    // sub-components. The generation changes with every change of that list, and no other list
    // ever has the same one.
    const std::vector<PartObject*>& GetInstances() const { return m_indexes.Instances(); }
    std::uint64_t GetInstancesGeneration() const { return m_indexes.InstancesGeneration(); }

    // The component's default objects: 0-2 planes, 3-5 axes, 6 the origin; null otherwise.
    PartObject* GetDefaultObject(unsigned number) const;

    PartObject* GetRollBackObject() const { return m_rollBack; }
    // Whether the object lies after the roll-back position.
    bool IsRolledBack(const PartObject& object) const;
    PartObject* GetCurrentCS() const { return m_currentCS; }

    // The part's bodies and their history, as the last rebuild left them.
    DetailSolid& GetDetailSolid() { return m_detailSolid; }
    const DetailSolid& GetDetailSolid() const { return m_detailSolid; }
    // The objects whose last build left a body, for the rebuild.
    const model::rebuild::BodyMakers& GetBodyMakers() const { return m_bodyMakers; }

    EquParVar& GetEquParVar() { return m_variables; }
    const EquParVar& GetEquParVar() const { return m_variables; }

    void AddFinder(const ObjectFinder* finder);
    void RemoveFinder(const ObjectFinder* finder);
    const std::vector<const ObjectFinder*>& GetFinders() const { return m_finders; }

    // Structural mutators (see above). Insert takes the object in at the index (clamped to the
    // end, and for objects of the user to the place after the system objects); an object whose id
    // is 0 or already listed gets a fresh id and name first. Remove lets a listed object go and
    // hands it back; roll-back and current CS naming it are reset.
    void Insert(SPtr<PartObject> object, std::size_t index);
    // Takes the objects in together, in their order, from the index on (clamped as for one).
    void Insert(std::vector<SPtr<PartObject>> objects, std::size_t index);
    SPtr<PartObject> Remove(PartObject& object);
    // Lets the listed ones of the objects go together, in one pass over the list; hands them back
    // in list order.
    std::vector<SPtr<PartObject>> Remove(const std::vector<PartObject*>& objects);
    void Move(PartObject& object, std::size_t index); // index in the list without the object
    void SetRollBackObject(PartObject* object);
    void SetCurrentCS(PartObject* object);
    // A listed object tells its part that its result changed.
    void NoteResult(PartObject& object) { m_bodyMakers.Note(object); }
    // A listed object tells its part of a change of what the part's lookups hold, as it makes
    // it: its owner (after), its record (references forgotten before, noted after), its id and
    // name (after).
    void NoteOwnerChange(PartObject& object, std::uint32_t oldOwner);
    void ForgetReferences(const PartObject& object) { m_indexes.ForgetReferences(object); }
    void NoteReferences(PartObject& object) { m_indexes.NoteReferences(object); }
    void NoteIdChange(PartObject& object, std::uint32_t oldId, const MbName& oldName);

    CompStampCounter& GetStampCounter() { return m_stamps; }
    const CompStampCounter& GetStampCounter() const { return m_stamps; }

private:
    void Reindex(std::size_t from);
    // Objects of the user never go before the system objects.
    std::size_t FirstUserIndex() const;

    IfComponent& m_component;
    UniqueName& m_names;
    std::vector<SPtr<PartObject>> m_objects;
    std::unordered_map<std::uint32_t, std::size_t> m_indexById;
    PartObject* m_rollBack = nullptr;
    PartObject* m_currentCS = nullptr;
    EquParVar m_variables;
    DetailSolid m_detailSolid;
    model::rebuild::BodyMakers m_bodyMakers{*this};
    std::vector<const ObjectFinder*> m_finders;
    model::PartIndexes m_indexes{*this};
    CompStampCounter m_stamps;
    bool m_metodTolerance = false;
};
