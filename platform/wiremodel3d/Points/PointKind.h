#pragma once
// The point object (registrar key 2038, class "CPoint3D", object type 103): a point given by a
// point definition (IfOriginParamOwner, kept under "origin."), measured in the coordinate
// system of its "placement" (the part's by default). The built point is the result's geometry
// (MbPointFrame); the object answers IfAnyPoint with it. A point without a definition, or with
// one that does not evaluate, fails with the definition's code and has no point.
#include "basekit/SPtr.h"

class CPoint3DParamBase;
class PartObject;
class UniqueName;

namespace model::point {

inline constexpr unsigned kind = 2038;
inline constexpr unsigned objectType = 103;

// A new point of the definition, outside any part.
SPtr<PartObject> Create(UniqueName& names, const CPoint3DParamBase& origin);

} // namespace model::point
