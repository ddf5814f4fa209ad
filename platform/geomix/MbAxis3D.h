#pragma once
// An oriented line: an origin and a unit direction. A direction that cannot be normalised
// (shorter than Math::region) is replaced by the Z axis, so an axis always has a direction.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"

class MbMatrix3D;

class MbAxis3D
{
public:
    MbAxis3D() = default;
    MbAxis3D(const MbCartPoint3D& origin, const MbVector3D& direction);
    // The axis from the first point towards the second.
    MbAxis3D(const MbCartPoint3D& from, const MbCartPoint3D& to);

    const MbCartPoint3D& GetOrigin() const { return m_origin; }
    const MbVector3D& GetAxisZ() const { return m_direction; }

    // Signed distance along the axis from its origin to the foot of the perpendicular.
    double PointProjection(const MbCartPoint3D& p) const;
    MbCartPoint3D PointOn(double t) const { return m_origin + m_direction * t; }
    double DistanceToPoint(const MbCartPoint3D& p) const;

    MbAxis3D& Move(const MbVector3D& v);
    MbAxis3D& Transform(const MbMatrix3D& matrix);

private:
    MbCartPoint3D m_origin;
    MbVector3D m_direction{0.0, 0.0, 1.0};
};
