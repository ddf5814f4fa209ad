#pragma once
// What an object gives an axis line (the commands ask the same questions when they filter
// picks): a point (a point object or vertex), a plane (a plane, planar face or coordinate
// system's XY plane), or an axis of its own (an axis object, a straight edge, a cylindrical
// face, an operation turned about an axis). Each in the coordinates of the component `owner`.
#include "geomix/MbAxis3D.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ObjectRef.h"

#include <optional>

class IfComponent;

namespace D3AxisUtils {

std::optional<MbCartPoint3D> GetAxisPoint(const IfComponent& owner, const ObjectRef& ref);
std::optional<MbPlacement3D> GetAxisPlane(const IfComponent& owner, const ObjectRef& ref);
std::optional<MbAxis3D> GetAxisSurf(const IfComponent& owner, const ObjectRef& ref);

} // namespace D3AxisUtils
