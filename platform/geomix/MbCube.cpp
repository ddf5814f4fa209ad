#include "geomix/MbCube.h"

#include "geomix/MbMatrix3D.h"

#include <algorithm>
#include <limits>

MbCube::MbCube(const MbCartPoint3D& p0, const MbCartPoint3D& p1)
{
    SetEmpty();
    Include(p0);
    Include(p1);
}

void MbCube::SetEmpty()
{
    constexpr double huge = std::numeric_limits<double>::max();
    m_min = MbCartPoint3D(huge, huge, huge);
    m_max = MbCartPoint3D(-huge, -huge, -huge);
}

double MbCube::GetDiagonal() const
{
    return IsEmpty() ? 0.0 : m_min.DistanceToPoint(m_max);
}

MbCartPoint3D MbCube::GetVertex(std::size_t index) const
{
    const std::size_t i = index % 8;
    const bool maxX = i == 1 || i == 2 || i == 5 || i == 6;
    const bool maxY = i == 2 || i == 3 || i == 6 || i == 7;
    const bool maxZ = i >= 4;
    return {maxX ? m_max.x : m_min.x, maxY ? m_max.y : m_min.y, maxZ ? m_max.z : m_min.z};
}

MbCube& MbCube::Include(const MbCartPoint3D& p)
{
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
    return *this;
}

MbCube& MbCube::Include(const MbCube& other)
{
    if (!other.IsEmpty()) {
        Include(other.m_min);
        Include(other.m_max);
    }
    return *this;
}

bool MbCube::Intersect(const MbCube& other, double eps) const
{
    if (IsEmpty() || other.IsEmpty())
        return false;
    return m_min.x <= other.m_max.x + eps && other.m_min.x <= m_max.x + eps &&
           m_min.y <= other.m_max.y + eps && other.m_min.y <= m_max.y + eps &&
           m_min.z <= other.m_max.z + eps && other.m_min.z <= m_max.z + eps;
}

bool MbCube::Contains(const MbCartPoint3D& p, double eps) const
{
    if (IsEmpty())
        return false;
    return p.x >= m_min.x - eps && p.x <= m_max.x + eps && p.y >= m_min.y - eps &&
           p.y <= m_max.y + eps && p.z >= m_min.z - eps && p.z <= m_max.z + eps;
}

MbCube& MbCube::Transform(const MbMatrix3D& matrix)
{
    if (IsEmpty())
        return *this;
    MbCube result;
    for (std::size_t i = 0; i < 8; ++i)
        result.Include(matrix.Apply(GetVertex(i)));
    return *this = result;
}
