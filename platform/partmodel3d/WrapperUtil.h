#pragma once
// The model core's helpers over the objects that selections and picks carry.
#include "partmodel3d/CompTrObject.h"

namespace WrapperUtil {

// The owner (by IfPrimitive's owner type) of the face, edge or vertex that the handle carries;
// null when it carries no primitive or the primitive has no such owner.
IfSomething* GetPrimitiveOwner(const CompTrObject<IfSomething>& object, int ownerType);

// Whether the handle carries a curve object whose curve is one edge: a curve with ends that is
// no contour, or a contour of one segment. False for objects without a curve, for a datum axis
// (a line without ends is no edge) and for faces, edges and vertices of bodies.
bool IsOneEdgeCurve(const CompTrObject<IfSomething>& object);

// Whether the handle carries a face, edge or vertex of a solid body (a closed shell); false for
// one of an open sheet and for any other object.
bool IsBody(const CompTrObject<IfSomething>& object);

// Rewrites the handle in place into the shell thread (ShellThread) it stands for, seen through
// the same component, and answers whether it did. A handle stands for a thread when its object
// is a shell-thread wrapper (the thread itself among them) or a tree branch of a body (by the
// thread id they report), a face, edge or vertex of the part's body (the thread whose piece
// holds it), or an operation (the first thread it began, else the first it modified). Thread
// type 2 asks for the thread the body lives on now (DetailSolid::GetFinalId): every caller so
// far asks for it, and no other type is offered yet (false, the handle unchanged).
bool GetShellThreadByWrapper(CompTrObject<IfSomething>& wrapper, int threadType);

// Whether the two are one component: the same object, or equal by IfComponent::IsSame. False
// when either is null.
bool IsSameComponent(const IfComponent* a, const IfComponent* b);

} // namespace WrapperUtil
