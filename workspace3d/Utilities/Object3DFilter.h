#pragma once
// The object filter of a pick: tests found objects against a copy of the filter switches. With
// no switch of the three groups set every object passes. A plain value, built from the switches
// of the current selection parameters when a pick starts and copied freely.
//
// The class tests take the class that an object's painter reports: primitives (21 face, 22 edge,
// 23 vertex) answer to the primitive group; the classes of the object-kind and special-object
// groups answer to their switch (86 and 107 to either curves or points); every other class fails.
#include "workspace3d/Utilities/United3DFilterFlags.h"

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ObjectClass.h"

class Object3DFilter : public United3DFilterFlags
{
public:
    Object3DFilter() = default;
    explicit Object3DFilter(const United3DFilterFlags& flags) : United3DFilterFlags(flags) {}

    // Clears the three groups: everything passes.
    void Reset() { SetOnPassAll(); }

    // Whether the owner of a found primitive must be looked up: an object kind is asked for, or
    // a special object without any primitive kind.
    bool NeedFilterOwner() const;

    // The primitive group's switch of a face, edge or vertex class; false for any other class.
    bool FilterByPrimitive(ObjectClass cls) const;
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
};
