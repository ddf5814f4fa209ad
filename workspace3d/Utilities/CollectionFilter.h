#pragma once
// A draw filter that lets, in a component, only the members of one named collection of the
// document pass, so a view can show a collection alone; and the kind of solids an operation
// chooses.
#include <string>
#include <unordered_set>

#include "partmodel3d/CompTrObject.h"

class IfComponent;

class CollectionFilter
{
public:
    explicit CollectionFilter(const std::wstring& name) : m_name(name) { m_members.max_load_factor(1.0f); }

    // Fills the members of the collection in effect for the component (the name the component
    // gives, else the filter's); always true.
    bool StartComponentFilter(const IfComponent& component);
    // Whether the object is drawn: bodies and body-bound objects only when they are members,
    // anything else always; everything while no collection is in effect.
    bool Pass(const CompTrObject<const IfSomething>& object) const;

private:
    std::wstring m_name;
    std::unordered_set<const void*> m_members;
};

// 1 when the operation chooses bodies, 2 surfaces, 0 when it chooses no set of solids.
int GetChoiceType(const IfSomething& object);
