#pragma once
// The typed interfaces of the operations on components (ComponentsRecord.h): the list of
// components that both answer (3009), the body of the part they act on (2326), and the mold
// cavity's scale and centre (3008).
//
// Components are handed over as CompTrObject<IfSomething>: the object is the component itself
// or an assembly instance (or any object of a component: its holder counts), seen from the
// component being edited (editComponent), whose coordinates the part's are. The operation keeps
// a copy of each component's body in its record and, for the session, the component itself;
// changes go to the record, inside the caller's model change.
#include "basekit/IfSomething.h"
#include "partmodel3d/CompTrObject.h"

#include <cstddef>

namespace iid {
inline constexpr unsigned IfTargetBodyOperation = 2326;
inline constexpr unsigned IfMoldCavityOperation = 3008;
inline constexpr unsigned IfBaseOperRefComponent = 3009;
} // namespace iid

class IfBaseOperRefComponent : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfBaseOperRefComponent;

    virtual std::size_t GetComponentCount() const = 0;
    // The component as the operation took it (the object is the component); empty when the
    // component is not open in this session (the record keeps only its copy).
    virtual CompTrObject<IfSomething> GetComponent(std::size_t index) const = 0;
    // False for an index out of range.
    virtual bool RemoveComponent(std::size_t index) = 0;
    // Whether the object's component can be taken: it has a body, and it is neither the
    // component edited nor one that holds it.
    virtual bool IsSuitableComponent(const CompTrObject<IfSomething>& reference) const = 0;
    // Takes the component, or leaves it when it is listed already; false for an unsuitable one
    // or a body the kernel cannot copy.
    virtual bool TakeComponent(const CompTrObject<IfSomething>& reference) = 0;
};

class IfMoldCavityOperation : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfMoldCavityOperation;

    // The scale along X, Y, Z of the part (index 0-2), in percent of the size.
    virtual double GetScale(std::size_t index) const = 0;
    // False, with nothing changed, for an index or a value out of range.
    virtual bool SetScale(std::size_t index, double value) = 0;
    virtual double GetScaleMin() const = 0;
    virtual double GetScaleMax() const = 0;
    // The centre of the scale: a point or a vertex (IfAnyPoint). False, with nothing changed,
    // for another object.
    virtual bool SetScaleCentre(const CompTrObject<IfSomething>& point) = 0;
    // The part's origin becomes the centre again.
    virtual void ClearScaleCentre() = 0;
    // The point as set in this session; empty otherwise.
    virtual CompTrObject<IfSomething> GetScaleCentre() const = 0;
};

class IfTargetBodyOperation : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfTargetBodyOperation;

    // The operation acts on that body of the part alone: the shell thread of that id in the
    // component's part (type 2: the thread the body lives on now, DetailSolid::GetFinalId).
    // False, with nothing changed, for a component that does not show the operation's part (a
    // new operation: the part it goes into) or an id its part does not know.
    virtual bool SetTargetBody(unsigned threadId, const IfComponent& component, int type) = 0;
    // 0: every body of the part.
    virtual unsigned GetTargetBody() const = 0;
};
