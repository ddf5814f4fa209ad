#include "geomix/curves/MbLineSegment3D.h"

MbLineSegment3D::MbLineSegment3D(const MbCartPoint3D& start, const MbCartPoint3D& end)
    : m_start(start), m_end(end)
{
}

void MbLineSegment3D::PointOn(double t, MbCartPoint3D& point) const
{
    point = m_start + (m_end - m_start) * t;
}

void MbLineSegment3D::FirstDer(double, MbVector3D& derivative) const
{
    derivative = m_end - m_start;
}

double MbLineSegment3D::GetLength() const
{
    return m_start.DistanceToPoint(m_end);
}
