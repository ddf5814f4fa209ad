#pragma once
// The curve without history (registrar key 2295, class "CUnhistoredCurve3D", object type 157):
// it keeps its geometry itself, as NURBS data in its record ("nurbs.poles" x, y, z in turn,
// "nurbs.weights", "nurbs.knots", "nurbs.multiplicities", "nurbs.degree", "nurbs.periodic"),
// so the file reopens it as it was. Built to the MbNurbs3D of the data; data that make no curve
// fail (BadRecord).
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"

class MbCurve3D;
class PartObject;
class UniqueName;

namespace model::curve {

inline constexpr unsigned unhistoriedKind = 2295;
inline constexpr unsigned unhistoriedType = 157;

// A new curve keeping the given curve's geometry (null when the kernel cannot convert it).
SPtr<PartObject> CreateUnhistoried(UniqueName& names, const MbCurve3D& curve);

} // namespace model::curve
