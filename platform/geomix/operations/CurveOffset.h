#pragma once
// A curve offset by a distance in the plane across `normal` (Geom_OffsetCurve: each point moved
// along T x N, T the curve's tangent). A contour is offset whole in its plane
// (BRepOffsetAPI_MakeOffset, corners joined by arcs, an open contour kept open) to the side
// T x N gives at the middle of its first segment, as an MbContour3D of the offset's pieces.
// rt_ParameterError for a distance or normal that is not one; rt_Error for a curve OCCT has no
// curve for, a curve that runs along the normal, a contour that is not planar or whose offset
// falls apart into several pieces, or when OCCT fails.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbCurve3D.h"

MbResultType OffsetCurve(const MbCurve3D& curve, double distance, const MbVector3D& normal,
                         SPtr<const MbCurve3D>& result);
