#include "partmodel3d/COBranches.h"

#include <memory>

bool COBranches::Init(const std::vector<CompTrObject<IfSomething>>& objects, bool unique)
{
    Flush();
    bool complete = true;
    for (const CompTrObject<IfSomething>& object : objects) {
        if (!object.obj || !object.component)
            continue;
        if (COBranch* branch = BranchOf(*object.component))
            branch->Add(object, unique);
        else
            complete = false;
    }
    return complete;
}

COBranch* COBranches::BranchOf(IfComponent& component)
{
    for (std::size_t i = 0; i < Count(); ++i) {
        IfComponent& held = (*this)[i]->GetComponent();
        if (&held == &component || held.IsSame(component))
            return (*this)[i];
    }
    auto branch = std::make_unique<COBranch>(component);
    if (!Add(branch.get()))
        return nullptr;
    return branch.release();
}
