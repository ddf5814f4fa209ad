#pragma once
// The root interface of model objects: counting, weak references and casting by numeric
// interface id. QueryInterfaceCast answers the part of the object that implements the asked
// interface (not counted), or null when the object has no such interface.
#include "basekit/IRefCounter.h"

class IBaseIf
{
public:
    virtual void* QueryInterfaceCast(unsigned id) const = 0;

protected:
    virtual ~IBaseIf() = default;
};

class IfSomething : public virtual IRefCounter, public virtual IWeakRef, public IBaseIf
{
public:
    static constexpr unsigned InterfaceId = 0;
};

// Typed cast through the interface id of T (T::InterfaceId) or an explicit id.
template <class T>
T* QueryInterface(const IBaseIf* object, unsigned id = T::InterfaceId)
{
    return object ? static_cast<T*>(object->QueryInterfaceCast(id)) : nullptr;
}
