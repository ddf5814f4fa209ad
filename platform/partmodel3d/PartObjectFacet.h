#pragma once
// Base of a kind's typed interfaces (thin accessors over the object's record). A facet lives
// inside its part object, is made once per object from the kind's interface table and shares
// the object's count, weak token and interface casting.
//
//   class OffsetFacet final : public IfOffsetSurface, public model::PartObjectFacet { ... };
//   // in the kind's table: {2067, [](PartObject& o) { return std::make_unique<OffsetFacet>(o); }}
//
// The derived class overrides QueryInterfaceCast with ForwardQuery and InterfacePointer with
// the address of its typed interface.
#include "basekit/IRefCounter.h"

class PartObject;

namespace model {

class PartObjectFacet : public virtual IRefCounter, public virtual IWeakRef
{
public:
    explicit PartObjectFacet(PartObject& owner) : m_owner(owner) {}
    PartObjectFacet(const PartObjectFacet&) = delete;
    PartObjectFacet& operator=(const PartObjectFacet&) = delete;
    ~PartObjectFacet() override = default;

    long AddRef() const override;
    long Release() const override;
    WeakReference GetWeak() const override;

    // The typed interface this facet implements, as QueryInterfaceCast answers it.
    virtual void* InterfacePointer() const = 0;

    PartObject& Owner() const { return m_owner; }

protected:
    void* ForwardQuery(unsigned id) const;

private:
    PartObject& m_owner;
};

} // namespace model
