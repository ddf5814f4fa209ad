#pragma once
// Finds a model object again by its name and object type in a component's part, so that undo
// commands can keep objects by name across rebuilds instead of by pointer.
//
// The object type chooses the search: types that the component looks up itself (0, 53, 95,
// 96, 104, 212, 213, 246) match the type too; for the types of sub-elements (57, 162, 232) the
// answer is the first object with a sub-element of that name (interface 2070: an array's
// copies); the types of nested objects (196-199, 201-206, 250, 270) are searched depth first
// through the part's objects and their members; any other type goes through the part's object
// finders, then its objects by their own names. Names match when their ids are the same.
#include "geomix/MbName.h"

class IfFeature;
class PartRebuildResult;

namespace undoredo::impl {

// The object's feature interface, or null when there is no such object (or no part).
IfFeature* FindObjectByName(const MbName& name, unsigned objectType, PartRebuildResult* part);

} // namespace undoredo::impl
