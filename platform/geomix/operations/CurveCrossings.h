#pragma once
// Where a curve crosses a face of a solid (GeomAPI_IntCS on the face's surface, kept when they
// lie on the face, borders included), in the order of the curve's parameter; a contour segment
// by segment (a spiral through its B-spline). rt_Error for a curve OCCT has no curve for or
// when OCCT fails; none found is a success with no points.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

MbResultType CurveFaceCrossings(const MbCurve3D& curve, const MbSolid& solid, const MbFace& face,
                                std::vector<MbCartPoint3D>& points);

// Where the curve crosses the unbounded plane (GeomAPI_IntCS on a Geom_Plane) and where it meets
// another curve (GeomAPI_ExtremaCurveCurve, within Math::metricRegion), in the same order and
// with the same answers as CurveFaceCrossings; a curve lying in the plane or along the other
// curve gives no points there.
MbResultType CurvePlaneCrossings(const MbCurve3D& curve, const MbPlacement3D& plane,
                                 std::vector<MbCartPoint3D>& points);
MbResultType CurveCurveCrossings(const MbCurve3D& curve, const MbCurve3D& other,
                                 std::vector<MbCartPoint3D>& points);
