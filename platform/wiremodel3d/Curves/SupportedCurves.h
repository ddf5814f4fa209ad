#pragma once
// Segments and arcs by their supports ("supportsKind"; points under "point<i+1>." as
// CurvePoints.h keeps them, numbers "value<i>" with an optional reference object "valueRef<i>"),
// in the base plane "basePlane" (a datum plane or planar face; the curve's own system when
// none) moved through the first point:
// - 1 arc by centre and angles: centre point 0, angles 1 and 2 in degrees from the plane's X
//   axis about its normal (a point object as reference: towards it), radius 3 (a point: its
//   distance), the arc from the first angle to the second turning about the normal (against
//   it with "reversed"; "closed": the whole circle);
// - 2 arc by two points and a direction: from point 0 to point 1, tangent at point "dirLink"
//   (0 or 1) to the direction of reference 2 (a straight edge or axis, a plane's normal) or,
//   without it, the vector "direction", turned round with "directionReversed";
// - 3 arc tangent to a curve: as 1, its radius the distance from the centre to the curve
//   "valueRef3" (the circle touches the curve where it passes nearest); a radius applied as
//   "value3" moves the centre (TangentArcCentre);
// - 5 segment by point, length and angle: from point 0, "value1" long, at angle "value2"
//   degrees (a point object as reference: towards it) in the base plane.
// Kinds 0 (arc by three points) and 4 (segment by two points) are SimpleCurveKinds.h's.
//
// Faults: a support missing (NotDefined) or not found (MissingReference), a value not finite
// (NotFinite), a radius or length not above 0, equal angles of an arc (BadSize), points that
// coincide (Coincident), a direction along the chord (Collinear), a reference that gives no
// direction (NotSupported).
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbRefItem.h"
#include "geomix/MbVector3D.h"
#include "partmodel3d/ObjectRef.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>

class IfComponent;

namespace model::curve {

// The kind's curve: builderr::None and the geometry, or the fault.
unsigned SupportedArc(const ParamRecord& record, std::int64_t kind, const IfComponent& owner,
                      SPtr<const MbRefItem>& curve);
unsigned SupportedSegment(const ParamRecord& record, const IfComponent& owner,
                          SPtr<const MbRefItem>& curve);

// The value numeric support `index` takes from a point, in the base plane through point 0: an
// angle (degrees from the plane's X axis about its normal) or a radius or length (the distance
// in the plane). BadRecord for a support that is no angle, radius or length; Coincident for a
// point on point 0's normal.
unsigned SupportValueAt(const ParamRecord& record, std::int64_t kind, std::size_t index,
                        const IfComponent& owner, const MbCartPoint3D& point, double& value);
// The direction of an arc by two points and a direction (kind 2), unit length, at its linked
// point: builderr::None or the fault, as the arc's.
unsigned ArcDirection(const ParamRecord& record, const IfComponent& owner, MbVector3D& direction);
// Whether the object can give that direction: a straight edge or axis, a datum plane or planar
// face (its normal).
bool IsSuitableArcDirection(const IfComponent& owner, const ObjectRef& object);
// Where the centre of an arc tangent to a curve (kind 3) goes for the radius "value3": on the
// line from the curve's point nearest the centre through the centre, that far from the curve.
// Coincident for a centre on the curve, BadSize for a radius not above 0.
unsigned TangentArcCentre(const ParamRecord& record, const IfComponent& owner,
                          MbCartPoint3D& centre);

} // namespace model::curve
