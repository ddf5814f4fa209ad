#pragma once
// The object filter of a pick: tests found objects against a copy of the filter switches. With
// no switch of the three groups set every object passes. A plain value, built from the switches
// of the current selection parameters when a pick starts and copied freely.
//
// The class tests take the class that an object's painter reports: primitives (21 face, 22 edge,
// 23 vertex) answer to the primitive group; the classes of the object-kind and special-object
// groups answer to their switch (86 and 107 to either curves or points); every other class fails.
// A face, edge or vertex found while an object kind is asked for passes through its owner: the
// owner's class, or, for an operation on the part's body, whether it lies on a solid (bodies) or
// a sheet (surfaces); copied geometry answers through its source.
#include "workspace3d/Utilities/United3DFilterFlags.h"

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/FilterAbs.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/ObjectClass.h"

class Object3DFilter : public United3DFilterFlags, public FilterAbs
{
public:
    Object3DFilter() = default;
    explicit Object3DFilter(const United3DFilterFlags& flags) : United3DFilterFlags(flags) {}

    // Clears the three groups: everything passes.
    void Reset() override { SetOnPassAll(); }
    // Whether the found object passes. A found object lacking its object, component or edit
    // component is reported (and tested as it is).
    bool FilterObject3D(const CompTrObject<IfSomething>& foundObj) const override;

    // Whether the owner of a found primitive must be looked up: an object kind is asked for, or
    // a special object without any primitive kind.
    bool NeedFilterOwner() const;

    // The primitive group's switch of a face, edge or vertex class; false for any other class.
    bool FilterByPrimitive(ObjectClass cls) const;
    // A face, edge or vertex through its owner (the object whose build made it): copied
    // geometry through its source, then as an operation on the part's body, then as a component.
    bool FilterByPrimitiveOwner(const CompTrObject<IfPrimitive>& primitive) const;
    // Whether the found object is a curve object of one edge (WrapperUtil).
    bool IsOneEdgeCurve(const CompTrObject<IfSomething>& found) const;
    // A curve made of one edge passes when edges are not excluded, and curves are asked for or
    // no other object kind or special object is; the switches alone decide.
    bool FilterByOneEdgeCurve(const CompTrObject<IfSomething>& found) const;
    // Annotations, threads, construction planes and axes answer to their switch; any other class
    // fails as soon as a primitive kind is asked for, else answers to its switch.
    bool FilterBySpecialObject(ObjectClass cls) const;
    // The class table for the owner of a primitive.
    bool UsualInternalFilterByPrimitiveOwner(ObjectClass cls) const;
    // The same for the source of copied geometry, which is never taken as a body, a surface or a
    // mesh (classes 67, 105, 144).
    bool CopyInternalFilterByPrimitiveOwner(ObjectClass cls) const;

    // The owner tests of FilterByPrimitiveOwner.
    // The owner's class through the class table.
    bool UsualFilterByPrimitiveOwner(const CompTrObject<IfPrimitive>& primitive) const;
    // An owner that operates on the part's body, or a primitive on a body of the part: a solid's
    // primitive answers to the bodies switch, a sheet's to the surfaces switch.
    bool UsualFilterByPrimitiveOwnerPartoper(const CompTrObject<IfPrimitive>& primitive) const;
    // Components switch, in an assembly context, for a primitive of another component than the
    // edited one.
    bool UsualFilterByPrimitiveOwnerComponent(const CompTrObject<IfPrimitive>& primitive) const;
    // The copied geometry's source through the copy class table.
    bool CopyFilterByPrimitiveOwner(const CompTrObject<IfPrimitive>& primitive) const;
    // A source that operates on a part's body (or names one): the solid or sheet rule above.
    bool CopyFilterByPrimitiveOwnerPartoper(const CompTrObject<IfPrimitive>& primitive) const;

private:
    bool FilterByBodyOrSurface(const CompTrObject<IfPrimitive>& primitive) const;
};
