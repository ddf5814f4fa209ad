#pragma once
// A selection split by components: one branch (COBranch) per component that holds selected
// objects, in the order the components first appear. Owns its branches.
#include <vector>

#include "basekit/PArray.h"
#include "partmodel3d/COBranch.h"

class COBranches : public PArray<COBranch>
{
public:
    COBranches() = default;

    // Replaces the branches by those of the objects: each object goes to the branch of its
    // component (components equal by IfComponent::IsSame share one), in the given order;
    // handles without object or component are left out. With `unique`, an object given twice
    // to one branch is kept once. False when a branch could not be added (the array could not
    // grow): its objects are missing.
    bool Init(const std::vector<CompTrObject<IfSomething>>& objects, bool unique);

private:
    // Null when a new branch could not be added.
    COBranch* BranchOf(IfComponent& component);
};
