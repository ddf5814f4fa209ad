#include "geomix/curves/MbArc3D.h"

#include <cmath>

MbArc3D::MbArc3D(const MbPlacement3D& place, double radius) : MbArc3D(place, radius, 0.0, Math::PI2)
{
}

MbArc3D::MbArc3D(const MbPlacement3D& place, double radius, double t1, double t2)
    : m_place(place), m_radius(radius), m_t1(t1), m_t2(t2)
{
}

void MbArc3D::PointOn(double t, MbCartPoint3D& point) const
{
    point = m_place.GetOrigin() + m_place.GetAxisX() * (m_radius * std::cos(t)) +
            m_place.GetAxisY() * (m_radius * std::sin(t));
}

void MbArc3D::FirstDer(double t, MbVector3D& derivative) const
{
    derivative = m_place.GetAxisX() * (-m_radius * std::sin(t)) +
                 m_place.GetAxisY() * (m_radius * std::cos(t));
}

bool MbArc3D::IsClosed() const
{
    return m_t2 - m_t1 >= Math::PI2 - Math::paramEpsilon;
}
