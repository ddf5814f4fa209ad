#include "geomix/surfaces/MbConeSurface.h"

#include <cmath>

void MbConeSurface::PointOn(double u, double v, MbCartPoint3D& point) const
{
    const double r = m_radius + v * std::sin(m_semiAngle);
    point = m_place.GetOrigin() + m_place.GetAxisX() * (r * std::cos(u)) +
            m_place.GetAxisY() * (r * std::sin(u)) + m_place.GetAxisZ() * (v * std::cos(m_semiAngle));
}

void MbConeSurface::Normal(double u, double, MbVector3D& normal) const
{
    const MbVector3D radial = m_place.GetAxisX() * std::cos(u) + m_place.GetAxisY() * std::sin(u);
    normal = radial * std::cos(m_semiAngle) - m_place.GetAxisZ() * std::sin(m_semiAngle);
}

MbCartPoint3D MbConeSurface::GetApex() const
{
    // The radius reaches 0 at v = -radius / sin(semiAngle).
    return m_place.GetOrigin() - m_place.GetAxisZ() * (m_radius / std::tan(m_semiAngle));
}
