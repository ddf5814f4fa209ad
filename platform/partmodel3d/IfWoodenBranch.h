#pragma once
// A branch of a model tree (a node that is no model object itself): the model objects it
// stands for. Branches are made by the tree libraries; they answer IfFeature as well.
#include <cstddef>
#include <vector>

#include "basekit/IfSomething.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/InterfaceIds.h"

class IfWoodenBranch : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfWoodenBranch;

    // The objects, in tree order; an entry may be null where an object is gone. Not counted:
    // valid while the branch is.
    virtual std::vector<IfSomething*> GetObjects() const = 0;
    // The shell thread of the body the branch stands for; noShellThread for a branch that
    // stands for no body.
    virtual unsigned GetShellThreadId() const { return noShellThread; }
    // The position, in its component's part list, of the object the branch belongs to; -1 for a
    // branch that belongs to no object.
    virtual std::ptrdiff_t GetOwnerIndex() const { return -1; }

    // The kind of the branch in its tree (the layers tree's kinds: IfLayersTreeItems.h); 0 for a
    // branch of no particular kind.
    virtual int GetKind() const { return 0; }
    // The branch above, null at the top. Not counted.
    virtual IfWoodenBranch* GetParentBranch() const { return nullptr; }
    // The branches below, in tree order. Not counted.
    virtual std::vector<IfWoodenBranch*> GetChildren() const { return {}; }
};
