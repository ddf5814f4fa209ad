#include "geomix/MbAxis3D.h"

#include "geomix/MbMatrix3D.h"

MbAxis3D::MbAxis3D(const MbCartPoint3D& origin, const MbVector3D& direction)
    : m_origin(origin), m_direction(direction)
{
    if (!m_direction.Normalize())
        m_direction = MbVector3D(0.0, 0.0, 1.0);
}

MbAxis3D::MbAxis3D(const MbCartPoint3D& from, const MbCartPoint3D& to) : MbAxis3D(from, to - from)
{
}

double MbAxis3D::PointProjection(const MbCartPoint3D& p) const
{
    return (p - m_origin).Dot(m_direction);
}

double MbAxis3D::DistanceToPoint(const MbCartPoint3D& p) const
{
    return (p - m_origin).Cross(m_direction).Length();
}

MbAxis3D& MbAxis3D::Move(const MbVector3D& v)
{
    m_origin.Move(v);
    return *this;
}

MbAxis3D& MbAxis3D::Transform(const MbMatrix3D& matrix)
{
    m_origin.Transform(matrix);
    m_direction.Transform(matrix);
    if (!m_direction.Normalize())
        m_direction = MbVector3D(0.0, 0.0, 1.0);
    return *this;
}
