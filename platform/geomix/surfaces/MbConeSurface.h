#pragma once
// The circular cone about the Z axis of a placement: u is the angle from the placement's X axis
// (radians), v the distance along a generator from the circle of `radius` in the placement's XY
// plane; the radius grows by sin(semiAngle) per unit of v (the cone opens towards +Z for a
// positive semi-angle). The normal points away from the axis.
#include "geomix/MbPlacement3D.h"
#include "geomix/surfaces/MbSurface.h"

class MbConeSurface : public MbSurface
{
public:
    MbConeSurface(const MbPlacement3D& place, double radius, double semiAngle)
        : m_place(place), m_radius(radius), m_semiAngle(semiAngle)
    {
    }

    void PointOn(double u, double v, MbCartPoint3D& point) const override;
    void Normal(double u, double v, MbVector3D& normal) const override;

    const MbPlacement3D& GetPlacement() const { return m_place; }
    double GetRadius() const { return m_radius; }
    double GetSemiAngle() const { return m_semiAngle; }
    // Where the generators meet.
    MbCartPoint3D GetApex() const;

private:
    MbPlacement3D m_place;
    double m_radius;
    double m_semiAngle;
};
