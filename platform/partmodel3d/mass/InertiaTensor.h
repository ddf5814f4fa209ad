#pragma once
// The inertia tensor of a body about its centre of mass, in model axes, and the arithmetic that
// sums bodies: turning a tensor with a placement, moving it to another point (parallel axes),
// and the principal moments and axes of a tensor.
#include <array>

#include "geomix/MbMatrix3D.h"
#include "geomix/mass/InertiaProperties.h"

using InertiaTensor = std::array<std::array<double, 3>, 3>;

// The tensor that the principal moments and axes of the properties describe.
InertiaTensor TensorOf(const InertiaProperties& properties);
// The tensor of the same body after the matrix turned it (its translation plays no part).
InertiaTensor Rotated(const InertiaTensor& tensor, const MbMatrix3D& matrix);
// The tensor of a body of that mass about a point `offset` away from its centre of mass.
InertiaTensor Shifted(const InertiaTensor& tensor, double mass, const MbVector3D& offset);
// Puts the principal moments (ascending) and their axes of a symmetric tensor into properties.
void SetPrincipal(const InertiaTensor& tensor, InertiaProperties& properties);
