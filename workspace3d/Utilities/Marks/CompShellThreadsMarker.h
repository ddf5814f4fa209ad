#pragma once
// Marks over the objects of an assembly (or part) seen from its top component: a whole
// component (marking it marks the components inside it), some bodies (shell threads) of a
// component, or some reference objects of a component. The hidden-objects and isolation draw
// filters are built on it.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/MbCube.h"
#include "partmodel3d/CompTrObject.h"

class IfComponent;

class CompShellThreadsMarker
{
public:
    explicit CompShellThreadsMarker(IfComponent& top) : m_top(&top) {}

    void Mark(const CompTrObject<const IfSomething>& object);
    void Unmark(const CompTrObject<const IfSomething>& object);
    bool IsMarked(const CompTrObject<const IfSomething>& object) const;
    // Whether an entry has exactly the component's path.
    bool IsComponentMarked(const IfComponent& component) const;
    // Appends the marked objects: a wholly marked component as itself, else its marked bodies
    // and reference objects. Entries whose component is gone are skipped.
    void GetMarkedObjects(std::vector<CompTrObject<IfSomething>>& out) const;
    // The box, in the top's coordinates, of the marked components and bodies; always true.
    bool GetMarkedGabarit(MbCube& box) const;

protected:
    struct PathLess
    {
        bool operator()(const ComponentPath& a, const ComponentPath& b) const
        {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
        }
    };
    struct Entry
    {
        std::vector<unsigned> bodies; // sorted, unique; none with no reference: the whole component
        std::set<std::uint32_t> references;
        bool IsWhole() const { return bodies.empty() && references.empty(); }
    };
    using Entries = std::map<ComponentPath, Entry, PathLess>;

    const Entries& GetEntries() const { return m_entries; }
    IfComponent& GetTop() const { return *m_top; }

private:
    void MarkComponent(const IfComponent& component);
    void MarkInnerComponents(const IfComponent& component);
    void UnmarkComponent(const IfComponent& component);
    void UnmarkInnerComponents(const IfComponent& component);

    IfComponent* m_top;
    Entries m_entries;
};

// The component's path from its top (empty for the top).
ComponentPath PathOf(const IfComponent& component);
