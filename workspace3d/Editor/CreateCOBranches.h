#pragma once
// The edit group's selection split by components, for the commands that work on the selected
// objects component by component (delete, exclude, take apart).
#include "partmodel3d/COBranches.h"
#include "workspace3d/Editor/D3PartEditGroup.h"

// One branch per component that holds selected objects, the members in their order. An object
// of a component from a library is taken through the component that owns it. With `features`,
// each member is taken as its feature (GetFeature): a face, edge or vertex as the feature whose
// build made it, so the faces of one operation give it once. Reports "(complete)" when a
// branch could not be made.
COBranches CreateCOBranches(const D3PartEditGroup& group, bool features);
