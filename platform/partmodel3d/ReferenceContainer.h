#pragma once
// Objects kept across model changes: each saved object is held (counted) together with its
// reference by name from the top of its component tree, so that after a rebuild has replaced
// it RestoreReferences finds the object that now stands in its place. Objects without such a
// reference (temporary drawing objects, which no rebuild replaces) are kept as they are.
// UI thread only.
#include <cstddef>
#include <optional>
#include <vector>

#include "partmodel3d/CollectionCopyGeometry.h"
#include "partmodel3d/CompTrObject.h"

class ReferenceContainer
{
public:
    // Appends the object; false, with nothing added, when it has no object.
    bool AddObject(const CompTrObject<IfSomething>& object);
    std::size_t Count() const { return m_entries.size(); }
    // The saved object at the position; empty past the end.
    CompTrObject<IfSomething> GetObject(std::size_t position) const;
    // Whether there was an object at the position.
    bool DeleteObject(std::size_t position);
    // Finds every object that has a reference again in the component tree of `owner`; those
    // that are not found any more are left out. Components, context and path stay as saved.
    void RestoreReferences(IfComponent& owner);

private:
    struct Entry
    {
        CompWrObject<IfSomething> object;
        std::optional<CollectionMember> reference; // from the top component
    };
    std::vector<Entry> m_entries;
};
