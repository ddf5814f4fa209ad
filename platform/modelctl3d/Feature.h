#pragma once
// Controller operations on the objects of a part (the component's PartRebuildResult). Each
// returns a ModelAction (ModelAction.h); running it checks its arguments against the model as
// it is then, offers the notification kinds below for veto, begins them, changes the part and
// answers 1, or answers 0 and changes nothing.
//
// Objects are given by any of their interfaces; those not listed in the component's part are
// refused (the whole action is then refused), and the part's system objects are never moved,
// removed, excluded or disabled. "Rebuild" means model::rebuild::BuildFrom from the first
// object the change concerns.
//
// Kinds sent and the fields they fill: platform/README.md.
#include <vector>

#include "modelctl3d/ModelAction.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfFeature.h"

class IfComponent;
class IfSomething;

namespace controller::feature {

enum class AfterAdd {
    none = 0,    // the added objects keep the results they have (objects put back by undo)
    rebuild = 1, // rebuild from the first added object
};

// Adds objects not in any part, in the given order, after `after` (null: after the roll-back
// object when there is one, else at the end). With moveRollBack and a roll-back set, the
// last added object becomes the roll-back object (new objects are then built and seen). An
// object whose id is already used in the part gets a fresh one; an owner not in the part
// becomes the top of the part.
ModelActionPtr Add(IfComponent& component, const std::vector<IfFeature*>& features,
                   IfFeature* after, bool moveRollBack, AfterAdd afterAdd);

// Removes objects. withMembers: the members of removed folders are removed too (else they move
// to the folder's owner). withDependents: objects whose records refer to removed ones are
// removed too, except those in `keep` (else they stay with broken references and are notified
// as changed). A removed roll-back object moves the roll-back to the nearest object before it;
// a removed current coordinate system leaves the origin's current.
ModelActionPtr Delete(IfComponent& component, const std::vector<IfFeature*>& features,
                      const std::vector<IfFeature*>& keep, bool withDependents, bool rebuild,
                      bool withMembers);

enum class AfterUpdate {
    none = 0,    // keep the results
    rebuild = 1, // rebuild from the first updated object
    all = 2,     // rebuild the whole part
};

struct UpdatingFeature
{
    IfFeature* target = nullptr;       // listed in the part
    const IfFeature* source = nullptr; // a part object (usually a copy) whose record is taken
};

// Gives each target the record of its source. With checkReferences, a record that refers to
// an object missing from the part, to the target itself or to an object after the target is
// refused.
ModelActionPtr Update(IfComponent& component, const std::vector<UpdatingFeature>& features,
                      AfterUpdate afterUpdate, bool checkReferences);
ModelActionPtr Update(IfComponent& component, IfFeature& target, const IfFeature& source,
                      AfterUpdate afterUpdate, bool checkReferences);

// Puts objects into a folder of the part (an empty container: the top of the part); their
// place in the list does not change. A folder cannot go into itself or its own members.
ModelActionPtr PlaceInto(IfComponent& component,
                         const std::vector<CompTrObject<IfFeature>>& features,
                         CompTrObject<IfFeature> container);

// Moves objects, in the given order, to follow the target (after a system object: the first
// place after the system objects); they join the target's folder, unless that folder is one of
// them or lies inside one of them (they then keep their folders).
ModelActionPtr PlaceAfter(IfComponent& component, const std::vector<IfFeature*>& features,
                          IfFeature& target);

// Exclusion states: excluded, included, or inheriting the state of the owning folder.
ModelActionPtr Exclude(IfComponent& component, const std::vector<IfFeature*>& features);
ModelActionPtr Include(IfComponent& component, const std::vector<IfFeature*>& features);
ModelActionPtr InheritExclusion(IfComponent& component, const std::vector<IfFeature*>& features);

ModelActionPtr SetObjectEnable(IfComponent& component, IfSomething& object, bool enable);

// Makes a coordinate system of the part current; null: the origin's.
ModelActionPtr SetCurrentCS(IfComponent& component, IfSomething* object);

// Sets the roll-back object (null: no roll-back, the whole list is built). With rebuild the
// part is rebuilt up to the new position; without, a position moved back may show no body until
// the next rebuild (the rebuild keeps only some bodies, Rebuild.h).
ModelActionPtr SetRollbackFeature(IfComponent* component, IfFeature* feature, bool rebuild);

} // namespace controller::feature
