#include "geomix/solver/MatingGeometryOf.h"

#include "geomix/curves/MbArc3D.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/OcctSurface.h"
#include "geomix/surfaces/MbConeSurface.h"
#include "geomix/surfaces/MbCylinderSurface.h"
#include "geomix/surfaces/MbPlane.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"

#include <GeomAdaptor_Surface.hxx>

namespace mate_solver {

bool MatingGeometryOf(const MbFace& face, MatingGeometry& geometry)
{
    const MbSurface& surface = face.GetSurface();
    if (const auto* plane = dynamic_cast<const MbPlane*>(&surface)) {
        geometry = {GeomKind::plane, plane->GetPlacement().GetOrigin(),
                    plane->GetPlacement().GetAxisZ(), plane->GetPlacement().GetAxisX()};
        if (!face.IsSameSense())
            geometry.axis.Invert();
        return true;
    }
    if (const auto* cylinder = dynamic_cast<const MbCylinderSurface*>(&surface)) {
        geometry = {GeomKind::cylinder, cylinder->GetPlacement().GetOrigin(),
                    cylinder->GetPlacement().GetAxisZ(), cylinder->GetPlacement().GetAxisX(),
                    cylinder->GetRadius()};
        return true;
    }
    if (const auto* cone = dynamic_cast<const MbConeSurface*>(&surface)) {
        geometry = {GeomKind::cone, cone->GetApex(), cone->GetPlacement().GetAxisZ(),
                    cone->GetPlacement().GetAxisX(), 0, cone->GetSemiAngle()};
        return true;
    }
    const auto* other = dynamic_cast<const geomix::occt::OcctSurface*>(&surface);
    if (!other)
        return false;
    const GeomAdaptor_Surface adaptor(other->GetSurface());
    using geomix::occt::ToPoint;
    using geomix::occt::ToVector;
    switch (adaptor.GetType()) {
    case GeomAbs_Sphere: {
        const gp_Sphere sphere = adaptor.Sphere();
        geometry = {GeomKind::sphere, ToPoint(sphere.Location()),
                    ToVector(sphere.Position().Direction().XYZ()),
                    ToVector(sphere.Position().XDirection().XYZ()), sphere.Radius()};
        return true;
    }
    default:
        return false;
    }
}

bool MatingGeometryOf(const MbCurveEdge& edge, MatingGeometry& geometry)
{
    const MbCurve3D* curve = edge.GetCurve().get();
    if (const auto* segment = dynamic_cast<const MbLineSegment3D*>(curve)) {
        MbVector3D direction(segment->GetPoint1(), segment->GetPoint2());
        if (!direction.Normalize())
            return false;
        geometry = {GeomKind::line, segment->GetPoint1(), direction};
        return true;
    }
    if (const auto* arc = dynamic_cast<const MbArc3D*>(curve)) {
        geometry = {GeomKind::circle, arc->GetCentre(), arc->GetPlacement().GetAxisZ(),
                    arc->GetPlacement().GetAxisX(), arc->GetRadius()};
        return true;
    }
    return false;
}

bool MatingGeometryOf(const MbVertex& vertex, MatingGeometry& geometry)
{
    geometry = {GeomKind::point, vertex.GetCartPoint()};
    return true;
}

} // namespace mate_solver
