#pragma once
// A curve projected onto a plane along the plane's normal (GeomProjLib): a contour segment by
// segment (a spiral through its B-spline). rt_ParameterError for a plane that is not one;
// rt_Error for a curve OCCT has no curve for or when OCCT fails; rt_Empty when the curve projects to a point (a segment
// along the normal).
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"

MbResultType ProjectCurveOnPlane(const MbCurve3D& curve, const MbPlacement3D& plane,
                                 SPtr<const MbCurve3D>& result);
