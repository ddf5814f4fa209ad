#include "geomix/surfaces/MbPlane.h"

void MbPlane::PointOn(double u, double v, MbCartPoint3D& point) const
{
    point = m_place.GetOrigin() + m_place.GetAxisX() * u + m_place.GetAxisY() * v;
}

void MbPlane::Normal(double, double, MbVector3D& normal) const
{
    normal = m_place.GetAxisZ();
}
