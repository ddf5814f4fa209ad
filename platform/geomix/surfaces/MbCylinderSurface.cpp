#include "geomix/surfaces/MbCylinderSurface.h"

#include <cmath>

void MbCylinderSurface::PointOn(double u, double v, MbCartPoint3D& point) const
{
    point = m_place.GetOrigin() + m_place.GetAxisX() * (m_radius * std::cos(u)) +
            m_place.GetAxisY() * (m_radius * std::sin(u)) + m_place.GetAxisZ() * v;
}

void MbCylinderSurface::Normal(double u, double, MbVector3D& normal) const
{
    normal = m_place.GetAxisX() * std::cos(u) + m_place.GetAxisY() * std::sin(u);
}
