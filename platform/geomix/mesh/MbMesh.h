#pragma once
// A polygonal mesh: points and the triangles over them (three point indices each, counter-
// clockwise seen from outside). Kernel item: counted, shared once published.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbCube.h"
#include "geomix/MbRefItem.h"

#include <array>
#include <cstddef>
#include <vector>

class MbMesh : public MbRefItem
{
public:
    using Triangle = std::array<std::size_t, 3>;

    std::size_t AddPoint(const MbCartPoint3D& point);
    // False, with nothing added, when an index names no point or two are the same.
    bool AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    // Appends the other mesh. With `merge`, its points that lie on one of this mesh's points
    // (within Math::metricRegion) are taken as that point; without, every point is appended.
    void AddMesh(const MbMesh& other, bool merge);

    const std::vector<MbCartPoint3D>& GetPoints() const { return m_points; }
    const std::vector<Triangle>& GetTriangles() const { return m_triangles; }
    bool IsEmpty() const { return m_triangles.empty(); }
    void AddGabaritTo(MbCube& box) const;

private:
    std::vector<MbCartPoint3D> m_points;
    std::vector<Triangle> m_triangles;
};
