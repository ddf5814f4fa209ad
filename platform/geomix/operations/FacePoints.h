#pragma once
// Points of a face of a solid, on OCCT:
// - FaceNormalAt: the point of the face's surface nearest `point` (GeomAPI_ProjectPointOnSurf)
//   and the face's outward normal there; rt_Empty when the nearest point lies off the face;
// - FacePointAt: the point of the face's surface at percents of its parameter bounds, and
//   whether it lies on the face (BRepClass_FaceClassifier; the border counts).
// - FaceFrameAt: as FacePointAt, with the surface's derivatives there by the percents (its
//   direction of growing u and of growing v);
// - FacePercentsAt: where the foot of `point` on the face lies in percents of the face's
//   parameter bounds (FacePointAt's inverse); rt_Empty as FaceNormalAt;
// - FaceBendAlong: as FaceNormalAt, with the curvature vector there of the face's curves that
//   run along `direction` (turned into the tangent plane): its normal curvature times the
//   normal (GeomLProp_SLProps' second derivatives); rt_ParameterError as well for a direction
//   along the normal.
// - FaceMeshNodes: the nodes of the face's triangulation within the chordal deviation `sag`
//   and the angular deviation `angle` (radians; BRepMesh on a copy), which lie on the face;
// rt_ParameterError for a face not of the solid or a value not finite; rt_Error when OCCT fails.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbResultType.h"
#include "geomix/MbVector3D.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbSolid.h"

#include <vector>

MbResultType FaceNormalAt(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                          MbCartPoint3D& foot, MbVector3D& normal);
MbResultType FacePointAt(const MbSolid& solid, const MbFace& face, double uPercent,
                         double vPercent, MbCartPoint3D& point, bool& onFace);
MbResultType FaceFrameAt(const MbSolid& solid, const MbFace& face, double uPercent,
                         double vPercent, MbCartPoint3D& point, MbVector3D& du, MbVector3D& dv);
MbResultType FaceBendAlong(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                           const MbVector3D& direction, MbCartPoint3D& foot, MbVector3D& normal,
                           MbVector3D& curvature);
MbResultType FacePercentsAt(const MbSolid& solid, const MbFace& face, const MbCartPoint3D& point,
                            double& uPercent, double& vPercent);
MbResultType FaceMeshNodes(const MbSolid& solid, const MbFace& face, double sag, double angle,
                           std::vector<MbCartPoint3D>& points);
