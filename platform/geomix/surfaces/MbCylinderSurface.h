#pragma once
// The circular cylinder about the Z axis of a placement: u is the angle from the placement's X
// axis (radians), v the height along Z; the normal points away from the axis.
#include "geomix/MbPlacement3D.h"
#include "geomix/surfaces/MbSurface.h"

class MbCylinderSurface : public MbSurface
{
public:
    MbCylinderSurface(const MbPlacement3D& place, double radius) : m_place(place), m_radius(radius)
    {
    }

    void PointOn(double u, double v, MbCartPoint3D& point) const override;
    void Normal(double u, double v, MbVector3D& normal) const override;

    const MbPlacement3D& GetPlacement() const { return m_place; }
    double GetRadius() const { return m_radius; }

private:
    MbPlacement3D m_place;
    double m_radius;
};
