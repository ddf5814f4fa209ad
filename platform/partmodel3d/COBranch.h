#pragma once
// The objects of one component that a command works on (deletes, excludes, takes apart): one
// branch of a selection split by components (COBranches). It keeps the handles as given, in
// order; the objects and the component are not counted, so a branch lives no longer than the
// selection it was made from.
#include <vector>

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/IfFeature.h"

class COBranch
{
public:
    explicit COBranch(IfComponent& component) : m_component(component) {}

    IfComponent& GetComponent() const { return m_component; }
    const std::vector<CompTrObject<IfSomething>>& GetObjects() const { return m_objects; }

    // Appends the object; with `unique`, not when the branch holds it already (CompTrObject
    // equality). Whether it was appended.
    bool Add(const CompTrObject<IfSomething>& object, bool unique);
    // Appends the features of the branch's objects in their order, each once: an object that is
    // a feature gives itself, a face, edge or vertex the feature whose build made it
    // (GetFeature); other objects give none.
    void GetFeatures(std::vector<IfFeature*>& features) const;

private:
    IfComponent& m_component;
    std::vector<CompTrObject<IfSomething>> m_objects;
};
