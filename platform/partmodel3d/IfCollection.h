#pragma once
// A geometry collection: a numbered, named set of references to geometric objects of a
// component and its sub-components. A reference is kept as the object's component path below
// the collection's component, its name and its type, so that it finds the object again after a
// rebuild; objects are handed out found again from the component the caller names.
#include <cstddef>
#include <cstdint>

#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/InterfaceIds.h"

class CollectionCopyGeometry;

class IfCollection : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCollection;
    static constexpr std::uint32_t noNumber = 0xFFFFFFFFu;

    virtual std::size_t Count() const = 0;
    // The object of the reference at the index, found again below `owner` (the collection's
    // component); empty when the index is out of range or the object is gone. Counted: a face
    // found again lives as long as the caller holds it.
    virtual CompWrObject<IfSomething> GetObject(IfComponent& owner, std::size_t index) const = 0;
    virtual void Clear() = 0;
    // Adds the reference when the collection accepts it and does not hold it yet.
    virtual bool AddObject(const CompTrObject<IfSomething>& reference) = 0;
    // Whether the collection can hold the reference: a named object of a part, or a face, edge
    // or vertex of a part's body, seen from its component or one above it.
    virtual bool IsSuitable(const CompTrObject<IfSomething>& reference) const = 0;
    virtual bool IsContains(const CompTrObject<IfSomething>& reference) const = 0;
    virtual SPtr<CollectionCopyGeometry> Copy() const = 0;
    // The number the document gave it; noNumber until it is in a document.
    virtual std::uint32_t GetNumber() const = 0;
};
