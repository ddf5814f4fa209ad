#include "geomix/curves/MbArc3D.h"

#include "geomix/ModelExtent.h"

#include <algorithm>
#include <cmath>

MbArc3D::MbArc3D(const MbPlacement3D& place, double radius) : MbArc3D(place, radius, 0.0, Math::PI2)
{
}

MbArc3D::MbArc3D(const MbPlacement3D& place, double radius, double t1, double t2)
    : m_place(place), m_radius(radius), m_t1(t1), m_t2(t2)
{
}

MbArc3D* MbArc3D::Create(const MbCartPoint3D& first, const MbCartPoint3D& middle,
                         const MbCartPoint3D& last, int n, bool closed)
{
    if (n != 1 || !Math::IsInExtent(first) || !Math::IsInExtent(middle) ||
        !Math::IsInExtent(last))
        return nullptr;
    const MbVector3D a = middle - first, b = last - first;
    if (a.Length() <= Math::metricRegion || b.Length() <= Math::metricRegion ||
        (last - middle).Length() <= Math::metricRegion)
        return nullptr;
    const MbVector3D normal = a.Cross(b);
    const double area2 = normal.Length();
    if (area2 <= Math::metricRegion * std::max(a.Length(), b.Length()))
        return nullptr; // on one line
    // The centre: first + (|a|^2 (b x n) + |b|^2 (n x a)) / (2 |n|^2), n = a x b.
    const MbVector3D offset =
        (b.Cross(normal) * a.Dot(a) + normal.Cross(a) * b.Dot(b)) * (1.0 / (2.0 * area2 * area2));
    const MbCartPoint3D centre = first + offset;
    const double radius = offset.Length();
    if (!Math::IsRadius(radius))
        return nullptr;
    // X towards the first point, Z along a x b: the points follow each other counter-clockwise.
    // The unit normal: a x b of a small arc is shorter than the placement's zero length.
    MbPlacement3D place;
    place.InitXZ(centre, normal * (1.0 / area2), first - centre);
    if (closed)
        return new MbArc3D(place, radius);
    double x = 0.0, y = 0.0;
    place.PointProjection(last, x, y);
    double end = std::atan2(y, x);
    if (end <= 0.0)
        end += Math::PI2;
    return new MbArc3D(place, radius, 0.0, end);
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
