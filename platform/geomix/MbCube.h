#pragma once
// An axis-aligned box. A new box is empty: it contains nothing, intersects nothing, and the
// first point included makes it that point. Vertices are numbered 0-3 counter-clockwise on the
// bottom (z min) starting at the minimum corner, 4-7 above them; 0 and 6 are opposite.
#include "geomix/Math.h"
#include "geomix/MbCartPoint3D.h"

#include <cstddef>

class MbMatrix3D;

class MbCube
{
public:
    MbCube() { SetEmpty(); }
    // The box spanned by two corners in any order.
    MbCube(const MbCartPoint3D& p0, const MbCartPoint3D& p1);

    bool IsEmpty() const { return m_min.x > m_max.x || m_min.y > m_max.y || m_min.z > m_max.z; }
    void SetEmpty();
    const MbCartPoint3D& GetMin() const { return m_min; }
    const MbCartPoint3D& GetMax() const { return m_max; }
    // 0 for an empty box.
    double GetDiagonal() const;
    MbCartPoint3D GetVertex(std::size_t index) const;

    MbCube& Include(const MbCartPoint3D& p);
    MbCube& Include(const MbCube& other);

    // Overlapping or apart by at most eps on every axis; an empty box intersects nothing.
    bool Intersect(const MbCube& other, double eps = Math::metricRegion) const;
    bool Contains(const MbCartPoint3D& p, double eps = Math::metricRegion) const;

    // The box around the transformed corners.
    MbCube& Transform(const MbMatrix3D& matrix);

    friend bool operator==(const MbCube&, const MbCube&) = default;

private:
    MbCartPoint3D m_min;
    MbCartPoint3D m_max;
};
