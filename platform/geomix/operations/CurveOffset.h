#pragma once
// A curve offset by a distance in the plane across `normal` (Geom_OffsetCurve: each point moved
// along T x N, T the curve's tangent). rt_ParameterError for a distance or normal that is not
// one, or a contour (its corners are not joined here); rt_Error for a curve OCCT has no curve
// for, a curve that runs along the normal, or when OCCT fails.
#include "basekit/SPtr.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/curves/MbCurve3D.h"

MbResultType OffsetCurve(const MbCurve3D& curve, double distance, const MbVector3D& normal,
                         SPtr<const MbCurve3D>& result);
