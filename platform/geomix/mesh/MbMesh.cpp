#include "geomix/mesh/MbMesh.h"

std::size_t MbMesh::AddPoint(const MbCartPoint3D& point)
{
    m_points.push_back(point);
    return m_points.size() - 1;
}

bool MbMesh::AddTriangle(std::size_t a, std::size_t b, std::size_t c)
{
    const std::size_t n = m_points.size();
    if (a >= n || b >= n || c >= n || a == b || b == c || a == c)
        return false;
    m_triangles.push_back({a, b, c});
    return true;
}

void MbMesh::AddMesh(const MbMesh& other, bool merge)
{
    const std::size_t own = m_points.size();
    std::vector<std::size_t> index(other.m_points.size());
    for (std::size_t i = 0; i < other.m_points.size(); ++i) {
        const MbCartPoint3D& p = other.m_points[i];
        index[i] = m_points.size();
        if (merge)
            for (std::size_t j = 0; j < own; ++j)
                if (m_points[j].DistanceToPoint(p) <= Math::metricRegion) {
                    index[i] = j;
                    break;
                }
        if (index[i] == m_points.size())
            m_points.push_back(p);
    }
    for (const Triangle& t : other.m_triangles)
        m_triangles.push_back({index[t[0]], index[t[1]], index[t[2]]});
}

void MbMesh::AddGabaritTo(MbCube& box) const
{
    for (const Triangle& t : m_triangles)
        for (std::size_t i : t)
            box.Include(m_points[i]);
}
