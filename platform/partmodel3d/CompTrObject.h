#pragma once
// A model object together with the component through which it is seen: the unit of every
// selection and pick list.
//
// CompTrObjectInfo is the path part: three 32-bit numbers (an object id key, a state word, an
// auxiliary index) and a counted holder of the component path and transformation, shared by
// copies. CompTrObject<T> adds the object, the component that holds it and the component in
// whose context it was found (editComponent); all three are plain pointers, not counted.
// CompWrObject<T> is the counted form: it keeps the object and both components alive.
#include <cstdint>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/ComponentPath.h"
#include "geomix/MbMatrix3D.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfObjectId.h"
#include "partmodel3d/IfPrimitive.h"

class CompTrPath final : public RcBaseSafe
{
public:
    CompTrPath(ComponentPath path, const MbMatrix3D& transform)
        : m_path(std::move(path)), m_transform(transform)
    {
    }
    const ComponentPath& GetPath() const { return m_path; }
    const MbMatrix3D& GetTransform() const { return m_transform; }

private:
    ComponentPath m_path;
    MbMatrix3D m_transform;
};

struct CompTrObjectInfo
{
    std::uint32_t objectId = 0;
    std::uint32_t state = 0;
    std::uint32_t auxIndex = 0;
    SPtr<CompTrPath> path; // null: no path (the object is seen from its own component)

    // Zero numbers, released path.
    void ClearInfo()
    {
        objectId = state = auxIndex = 0;
        path.reset();
    }
    const ComponentPath& GetComponentPath() const
    {
        static const ComponentPath empty;
        return path ? path->GetPath() : empty;
    }
};

template <class T>
struct CompTrObject : CompTrObjectInfo
{
    T* obj = nullptr;
    IfComponent* component = nullptr;
    IfComponent* editComponent = nullptr;

    CompTrObject() = default;
    CompTrObject(T* object, IfComponent* holder, IfComponent* context = nullptr)
        : obj(object), component(holder), editComponent(context)
    {
    }

    bool IsEmpty() const { return !obj && !component && !editComponent && !path; }
    void Clear()
    {
        ClearInfo();
        obj = nullptr;
        component = editComponent = nullptr;
    }
};

namespace detail {
inline std::uint32_t ObjectIdOf(const IfSomething* object)
{
    const IfObjectId* id = QueryInterface<IfObjectId>(object);
    return id ? id->GetObjectId() : 0;
}
} // namespace detail

// Two empty ones are equal and an empty one equals no other; handles of one object seen
// through the same component are equal; two faces, edges or vertices seen through the same
// component are equal when they are the same item (IfPrimitive::GetIdentity), whichever find
// made them; otherwise, when either object has a stable id (IfObjectId), they are equal when
// both ids are equal and not zero and the component paths are equal.
template <class T, class U>
bool operator==(const CompTrObject<T>& a, const CompTrObject<U>& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() && b.IsEmpty();
    const bool sameComponent = a.component == b.component ||
                               (a.component && b.component && a.component->IsSame(*b.component));
    if (static_cast<const void*>(a.obj) == static_cast<const void*>(b.obj) && sameComponent)
        return true;
    const IfSomething* objA = a.obj;
    const IfSomething* objB = b.obj;
    const IfPrimitive* primitiveA = QueryInterface<IfPrimitive>(objA);
    const IfPrimitive* primitiveB = QueryInterface<IfPrimitive>(objB);
    if (primitiveA || primitiveB)
        return primitiveA && primitiveB && sameComponent &&
               primitiveA->GetIdentity() == primitiveB->GetIdentity();
    const std::uint32_t idA = detail::ObjectIdOf(objA);
    const std::uint32_t idB = detail::ObjectIdOf(objB);
    if (idA == 0 && idB == 0)
        return false;
    return idA == idB && a.GetComponentPath() == b.GetComponentPath();
}

template <class T>
struct CompWrObject : CompTrObjectInfo
{
    SPtr<T> obj;
    SPtr<IfComponent> component;
    SPtr<IfComponent> editComponent;

    CompWrObject() = default;
    explicit CompWrObject(const CompTrObject<T>& from)
        : CompTrObjectInfo(from), obj(from.obj), component(from.component),
          editComponent(from.editComponent)
    {
    }
    CompTrObject<T> ToCompTr() const
    {
        CompTrObject<T> view(obj.get(), component.get(), editComponent.get());
        static_cast<CompTrObjectInfo&>(view) = *this;
        return view;
    }
};
